// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/velocity_iteration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

struct Pass {
  double Vm = 0;
};

TEST(IterateVelocity, StopsOnlyWhenDvIsStrictlyBelowTheTolerance) {
  // From V = 0 a pass giving Vm = 0.00001 has dV equal to the tolerance: another pass follows,
  // starting from the averaged V = 0.000005, and its dV = 0.000005 ends the iteration.
  std::vector<double> starts;
  const auto iteration = IterateVelocity<Pass>(0.0, [&](double V) {
    starts.push_back(V);
    return Pass{kVelocityTolerance};
  });
  EXPECT_EQ(iteration.outcome, TrialOutcome::kSettled);
  EXPECT_EQ(iteration.passes, 2);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[1], kVelocityTolerance / 2);
  EXPECT_EQ(iteration.last.Vm, kVelocityTolerance);  // the last pass's Vm, not the average
}

TEST(IterateVelocity, AnAlternatingVelocityEndsAtThePassLimit) {
  int calls = 0;
  const auto iteration = IterateVelocity<Pass>(1.0, [&](double) {
    ++calls;
    return Pass{calls % 2 == 1 ? 3.0 : 1.0};  // dV tends to 4/3 and never falls below it
  });
  EXPECT_EQ(iteration.outcome, TrialOutcome::kUnsettled);
  EXPECT_EQ(iteration.passes, kPassLimit);
  EXPECT_EQ(calls, kPassLimit);
}

TEST(IterateVelocity, ANonFiniteVelocityEndsTheTrialAtOnce) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(IterateVelocity<Pass>(1.0, [&](double) { return Pass{nan}; }).passes, 1);
  EXPECT_EQ(IterateVelocity<Pass>(1.0, [&](double) { return Pass{nan}; }).outcome,
            TrialOutcome::kOutOfRange);
  int calls = 0;
  const auto fromInfinity = IterateVelocity<Pass>(inf, [&](double) {
    ++calls;
    return Pass{1.0};
  });
  EXPECT_EQ(fromInfinity.outcome, TrialOutcome::kOutOfRange);
  EXPECT_EQ(calls, 0);
}

}  // namespace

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

// Passes that are functions of V alone: Vm = 3 from V = 1 and Vm = 0 from V = 2 swing between
// the two estimates for ever (dV = 2).
TEST(IterateVelocity, AnEstimateThatComesBackEndsAtOnceAsAtThePassLimit) {
  int calls = 0;
  const auto swing = IterateVelocity<Pass>(1.0, [&](double V) {
    ++calls;
    return Pass{V == 1.0 ? 3.0 : 0.0};
  });
  EXPECT_EQ(swing.outcome, TrialOutcome::kUnsettled);
  EXPECT_EQ(swing.passes, kPassLimit);
  EXPECT_LT(calls, 10);
  // pass 100000 starts from V = 2, as every pass of even rank does
  EXPECT_EQ(swing.last.Vm, 0.0);

  // a period of three, entered after two passes, the limit not a multiple of it: the last
  // pass is the one of its rank
  const double cycle[] = {10, 20, 30};
  const auto three = IterateVelocity<Pass>(0.0, [&](double V) {
    if (V == 0.0) return Pass{2 * 5.0};         // to 5
    if (V == 5.0) return Pass{2 * 10.0 - 5.0};  // to 10
    for (int k = 0; k < 3; ++k) {
      if (V == cycle[k]) return Pass{2 * cycle[(k + 1) % 3] - V};
    }
    return Pass{-1.0};
  });
  EXPECT_EQ(three.outcome, TrialOutcome::kUnsettled);
  EXPECT_EQ(three.passes, kPassLimit);
  // V after pass k (k >= 2) is cycle[(k - 2) % 3]; pass 100000 starts from the V after 99999
  const double start = cycle[(kPassLimit - 1 - 2) % 3];
  EXPECT_EQ(three.last.Vm, 2 * cycle[(kPassLimit - 2) % 3] - start);
}

TEST(IterateVelocity, AProofOfSwingEndsTheTrialAsAtThePassLimit) {
  // Vm = V + 1: dV = 1 for ever and no estimate comes back; the proof is asked at 16 passes
  // and again at 32, where it holds
  int calls = 0, asked = 0;
  const auto proved = IterateVelocity<Pass>(
      0.0,
      [&](double V) {
        ++calls;
        return Pass{V + 1};
      },
      [&](double) { return ++asked == 2; });
  EXPECT_EQ(proved.outcome, TrialOutcome::kUnsettled);
  EXPECT_EQ(proved.passes, kPassLimit);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(calls, 2 * kFirstProofOfSwing);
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

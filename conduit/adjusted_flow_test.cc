// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/adjusted_flow.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/number_text.h"

namespace {

std::vector<Contribution> Make(std::initializer_list<Contribution> rows) { return rows; }

// Worked example of the adjusted flow: Q = (0.30 / 120 + 0.10 / 130) * 100 + 0.20 = 0.526923 m3/s.
TEST(AdjustFlow, ThreeContributionsScaledToTheCriticalIntensity) {
  const AdjustedFlow adjusted =
      AdjustFlow(Make({{0.30, 120, 10}, {0.20, 100, 15}, {0.10, 130, 8}}));
  EXPECT_EQ(adjusted.k, 1);  // the second typed
  EXPECT_EQ(FormatFixed(adjusted.Ti, 7, 3), " 15.000");
  EXPECT_NEAR(adjusted.Q, 0.526923, 0.0000005);
  EXPECT_EQ(FormatFixed(adjusted.Q, 8, 4), "  0.5269");
  EXPECT_EQ(FormatFixed(adjusted.Qls, 8, 3), " 526.923");
}

TEST(AdjustFlow, OfEqualLargestTimesTheFirstTypedIsCritical) {
  const AdjustedFlow adjusted = AdjustFlow(Make({{0.30, 120, 15}, {0.20, 100, 15}}));
  EXPECT_EQ(adjusted.k, 0);
  EXPECT_EQ(adjusted.Ti, 15);
  // By hand: the second scaled to the first's intensity, 0.20 / 100 * 120 = 0.24, plus 0.30.
  EXPECT_DOUBLE_EQ(adjusted.Q, 0.54);
}

TEST(AdjustFlow, OneContributionIsItsOwnFlowAndTime) {
  const AdjustedFlow adjusted = AdjustFlow(Make({{0.42, 90, 7.5}}));
  EXPECT_EQ(adjusted.k, 0);
  EXPECT_EQ(adjusted.Ti, 7.5);
  EXPECT_EQ(adjusted.Q, 0.42);
}

// The calculation has no limit of its own (the prompt's is 10): twelve contributions of 0.1 m3/s
// at 100 mm/h, the last the latest. By hand: 11 * 0.1 / 100 * 100 + 0.1 = 1.2 m3/s.
TEST(AdjustFlow, TakesMoreContributionsThanThePrompt) {
  std::vector<Contribution> many;
  for (int j = 0; j < 12; ++j) many.push_back({0.1, 100, 10.0 + j});
  const AdjustedFlow adjusted = AdjustFlow(many);
  EXPECT_EQ(adjusted.k, 11);
  EXPECT_EQ(adjusted.Ti, 21);
  EXPECT_EQ(FormatFixed(adjusted.Q, 8, 4), "  1.2000");
}

}  // namespace

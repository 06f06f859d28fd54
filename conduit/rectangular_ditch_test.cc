// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/rectangular_ditch.h"

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace {

// The rectangular ditch's worked example: Q 0.5, L 150, n 0.015, b 0.8, S 0.005.
TEST(RectangularTrial, WorkedExampleAsPrinted) {
  const RectangularResults trial = RectangularTrial(0.015, 150, 0.5, 0.8, 0.005);
  EXPECT_EQ(trial.outcome, TrialOutcome::kSettled);
  EXPECT_EQ(trial.passes, 9);
  // V0 = 0.58 * 0.015^-0.75 * 0.5^0.25 * 0.005^0.375 = 1.5603, checked to half a unit of its
  // fourth decimal.
  EXPECT_NEAR(trial.V0, 1.5603, 0.00005);
  EXPECT_EQ(FormatFixed(trial.Vm, 9, 6), " 1.599561");
  EXPECT_EQ(FormatFixed(trial.Rh, 8, 6), "0.197656");
  EXPECT_EQ(FormatFixed(trial.h, 6, 3), " 0.391");
  // The ditch height is the depth over 0.9: 0.391 / 0.9 = 0.434.
  EXPECT_EQ(FormatFixed(trial.Htotal, 6, 3), " 0.434");
  // Te = 150 / (60 * 1.599561) = 1.563 min.
  EXPECT_EQ(FormatFixed(trial.Te, 8, 3), "   1.563");
}

TEST(RectangularTrial, ZeroLengthGivesZeroFlowTime) {
  // The length enters only the flow time, so the passes settle as in the worked example and Te is
  // exactly zero.
  const RectangularResults trial = RectangularTrial(0.015, 0, 0.5, 0.8, 0.005);
  EXPECT_EQ(trial.outcome, TrialOutcome::kSettled);
  EXPECT_EQ(trial.Te, 0);
}

}  // namespace

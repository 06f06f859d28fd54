// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"

namespace {

// The worked example of the fit: Pmax = 176 mm, p1 = 42 %, p6 = 9 %.
TEST(RainfallFit, WorkedExampleTakes5064FallingSteps) {
  const double Pmax = 176;
  const double i6 = ComputeSixMinuteIntensity(Pmax, 9);
  const double i1 = ComputeOneHourIntensity(Pmax, 42);
  const double i24 = ComputeDailyIntensity(Pmax);
  EXPECT_EQ(FormatFixed(i6, 7, 2), " 158.40");
  EXPECT_EQ(FormatFixed(i1, 7, 2), "  73.92");
  EXPECT_EQ(FormatFixed(i24, 0, 4), "7.3333");

  const RainfallEquationFit result = FitRainfallEquation(i6, i1, i24);
  ASSERT_EQ(result.outcome, EquationFit::kFitted);
  EXPECT_EQ(FormatFixed(result.fit.R, 0, 6), "0.329852");
  EXPECT_EQ(FormatFixed(ModelRatio(1), 0, 6), "0.236699");
  EXPECT_EQ(result.fit.steps, 5064);
  EXPECT_EQ(FormatFixed(result.fit.diff, 0, 6), "-0.000025");
  // The step before still had R - F above the tolerance: 0.0000038.
  EXPECT_EQ(FormatFixed(result.fit.R - ModelRatio(result.fit.C + 0.0001), 0, 7), "0.0000038");
  EXPECT_EQ(FormatFixed(result.constants.C, 9, 4), "   0.4936");
  EXPECT_EQ(FormatFixed(result.constants.B, 9, 4), "  -0.8260");
  EXPECT_EQ(FormatFixed(result.constants.A, 9, 4), " 102.9607");
  // C by repeated subtraction carries the rounding of 5064 steps, not 1 - 5064 * 0.0001.
  EXPECT_NE(result.constants.C, 1 - 5064 * 0.0001);
}

// Checked by an independent computation: the equation evaluated here at t = 0.1 h and 1 h.
TEST(RainfallFit, EquationPassesThroughTheSixMinuteAndOneHourIntensities) {
  const double i6 = 158.4, i1 = 73.92;
  const RainfallEquationFit result = FitRainfallEquation(i6, i1, 176.0 / 24);
  const RainfallConstants& c = result.constants;
  EXPECT_NEAR(c.A * std::exp(c.B * std::log(0.1 + c.C)), i6, 1e-9);
  EXPECT_NEAR(c.A * std::exp(c.B * std::log(1 + c.C)), i1, 1e-9);
}

// By hand: the deviations -20, 0, 20, -10, 10, -30, 30, -5, 5, 0 square to 2850 in all;
// (2 * 10 + 100) * 1.1 = 132.
TEST(RainfallFit, SeriesStatisticsUseDivisorNMinusOne) {
  const double x[] = {80, 100, 120, 90, 110, 70, 130, 95, 105, 100};
  const double mean = ComputeMean(x, 10);
  EXPECT_DOUBLE_EQ(mean, 100);
  EXPECT_DOUBLE_EQ(ComputeStandardDeviation(x, 10, mean), std::sqrt(2850.0 / 9));
  EXPECT_DOUBLE_EQ(ComputeProbableMaximumPrecipitation(2.0, 10.0, 100.0), 132.0);
}

// Ratios R = lg6 with lg1 = 0 and lg24 = -1.
TEST(RainfallFit, NoStepWhenTheRatioIsWithinToleranceOfF1) {
  for (double offset : {0.0, 0.0000009, -0.0000009}) {
    const FitOfC fit = FitC(ModelRatio(1) + offset, 0, -1);
    EXPECT_TRUE(fit.fitted);
    EXPECT_EQ(fit.steps, 0) << offset;
    EXPECT_EQ(fit.C, 1.0);
  }
}

// Checked by hand: R is F(target) plus 0.00000035, so the walk ends on the step that reaches the
// target, (target - 1) / 0.0001 steps from C = 1, where the difference is the offset put into R,
// F - R = -0.00000035 rising and R - F = 0.00000035 falling (python3 with mpmath at 40 digits:
// the same steps, the differences within 1e-17).
TEST(RainfallFit, WalkStopsAtTheFirstCWithinToleranceOrPast) {
  const struct {
    double target;
    long steps;
    double diff;
  } cases[] = {{2.5, 15000, -0.00000035}, {0.3, 7000, 0.00000035}, {-0.05, 10500, 0.00000035}};
  for (const auto& c : cases) {
    const double target = c.target;
    const double R = ModelRatio(target) + 0.00000035;
    const FitOfC fit = FitC(R, 0, -1);
    ASSERT_TRUE(fit.fitted) << target;
    EXPECT_NEAR(fit.C, target, 0.00011) << target;
    if (target > 1) {  // rising: diff = F - R
      EXPECT_LE(ModelRatio(fit.C) - R, 0.000001);
      EXPECT_GT(ModelRatio(fit.C - 0.0001) - R, 0.000001);
    } else {  // falling: diff = R - F
      EXPECT_LE(R - ModelRatio(fit.C), 0.000001);
      EXPECT_GT(R - ModelRatio(fit.C + 0.0001), 0.000001);
    }
    EXPECT_EQ(fit.steps, c.steps) << target;
    EXPECT_NEAR(fit.diff, c.diff, 1e-12) << target;
  }
}

// The limits follow from the step and the bounds of C: 1.0999 hours down, 9999 hours up. By hand:
// (1 - (-0.1)) / 0.0001 - 1 = 10999 steps, (10000 - 1) / 0.0001 = 99990000.
TEST(RainfallFit, StepLimitsFollowFromTheStepAndTheBoundsOfC) {
  EXPECT_EQ(kMaxFallingSteps, 10999);
  EXPECT_EQ(kMaxRisingSteps, 99990000);
  double C = kStartOfC;
  for (long step = 0; step < kMaxFallingSteps; ++step) C = C - kStepOfC;
  EXPECT_NEAR(C, -0.0999, 1e-9);
  EXPECT_GT(C + 0.1, kStepOfC / 2);  // ln(C + 0.1) still has a value after the last step
}

// F(-0.0999) = 2.776677 (python3 with mpmath) lies between the two ratios: the walk meets the first
// at its last step and would need another for the second.
TEST(RainfallFit, FallingWalkEndsAtTheLastStepAboveMinusOneTenth) {
  const FitOfC inside = FitC(2.7766, 0, -1);
  ASSERT_TRUE(inside.fitted);
  EXPECT_EQ(inside.steps, kMaxFallingSteps);
  EXPECT_EQ(FormatFixed(inside.C, 9, 4), "  -0.0999");
  const FitOfC beyond = FitC(2.7768, 0, -1);
  EXPECT_FALSE(beyond.fitted);
  EXPECT_EQ(beyond.steps, kMaxFallingSteps);
}

// By hand: F falls towards 0.9 / 23 = 0.0391304 as C grows, and never reaches it.
TEST(RainfallFit, RisingWalkGivesUpWhenItCannotMeetTheRatio) {
  for (double R : {0.9 / 23, 0.039, 0.0, -0.5}) {
    const FitOfC fit = FitC(R, 0, -1);
    EXPECT_FALSE(fit.fitted) << R;
    EXPECT_EQ(fit.steps, 0) << R;
  }
  // Just above the limit of F the walk would run for thousands of hours of C.
  const FitOfC far = FitC(0.03914, 0, -1);
  EXPECT_FALSE(far.fitted);
  EXPECT_EQ(far.steps, kMaxRisingSteps);
}

TEST(RainfallFit, IntensitiesOutsideTheDomainGiveNoEquation) {
  struct Case {
    double i6, i1, i24;
    EquationFit outcome;
  };
  const double inf = HUGE_VAL;
  for (const Case& c : {Case{0, 73.92, 7.33, EquationFit::kIntensityNotPositive},
                        Case{158.4, -1, 7.33, EquationFit::kIntensityNotPositive},
                        Case{158.4, 73.92, 0, EquationFit::kIntensityNotPositive},
                        Case{158.4, 7.5, 7.5, EquationFit::kEqualIntensities},
                        Case{73.92, 73.92, 7.33, EquationFit::kRatioOutOfRange},  // R = 0
                        Case{50, 73.92, 7.33, EquationFit::kRatioOutOfRange},     // R < 0
                        Case{158.4, 7.34, 7.33, EquationFit::kRatioOutOfRange},   // R huge
                        Case{inf, 73.92, 7.33, EquationFit::kOutOfRange},
                        Case{NAN, 73.92, 7.33, EquationFit::kOutOfRange}}) {
    const RainfallEquationFit result = FitRainfallEquation(c.i6, c.i1, c.i24);
    EXPECT_EQ(result.outcome, c.outcome) << c.i6 << " " << c.i1 << " " << c.i24;
  }
}

}  // namespace

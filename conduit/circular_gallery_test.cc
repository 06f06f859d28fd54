// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/circular_gallery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "base/number_text.h"

namespace {

constexpr double n = 0.013, L = 100, Q = 0.5, S = 0.005;

// The gallery's worked example: Q 0.5, L 100, n 0.013, S 0.005, D 0.8.
TEST(GalleryTrial, WorkedExampleAsPrinted) {
  EXPECT_EQ(FormatFixed(MinimumDiameter(n, Q, S), 6, 3), " 0.626");
  const GalleryResults trial = GalleryTrial(n, L, Q, S, 0.8);
  EXPECT_EQ(trial.outcome, TrialOutcome::kSettled);
  EXPECT_EQ(trial.passes, 9);
  EXPECT_NEAR(trial.V0, 1.8270, 0.00005);
  EXPECT_EQ(FormatFixed(trial.Vm, 9, 6), " 1.891396");
  EXPECT_EQ(FormatFixed(trial.Rh, 8, 6), "0.205051");
  EXPECT_EQ(FormatFixed(trial.TETA, 9, 6), " 3.223076");
  EXPECT_EQ(FormatFixed(trial.h, 5, 3), "0.416");
  EXPECT_EQ(FormatFixed(trial.fill, 5, 2), "52.04");
  EXPECT_EQ(FormatFixed(trial.Te, 8, 3), "   0.881");
  EXPECT_NEAR(trial.Te, 0.881183, 0.0000005);
}

// Worked example: at D = Dmin the passes end at a fill of 85 %.
TEST(GalleryTrial, TheMinimumDiameterRunsEightyFivePercentFull) {
  const GalleryResults trial = GalleryTrial(n, L, Q, S, MinimumDiameter(n, Q, S));
  EXPECT_EQ(trial.outcome, TrialOutcome::kSettled);
  EXPECT_EQ(FormatFixed(trial.fill, 5, 2), "85.00");
}

TEST(GalleryTrial, SettlesUpToAboutThreePointSevenTimesTheMinimumDiameter) {
  const double Dmin = MinimumDiameter(n, Q, S);
  EXPECT_EQ(GalleryTrial(n, L, Q, S, 0.1 * Dmin).outcome, TrialOutcome::kSettled);
  EXPECT_EQ(GalleryTrial(n, L, Q, S, 3.7 * Dmin).outcome, TrialOutcome::kSettled);
  const GalleryResults tooLarge = GalleryTrial(n, L, Q, S, 4 * Dmin);
  EXPECT_EQ(tooLarge.outcome, TrialOutcome::kUnsettled);
  EXPECT_EQ(tooLarge.passes, kPassLimit);
}

// The passes as they are defined, every one run up to the limit: the trial must end as this
// plain loop does, with the same outcome and pass count, and with the same values where it
// settles, however early it sees that a trial never settles.
GalleryResults EveryPass(double n, double Q, double S, double D) {
  double V =
      std::exp(((std::log(0.61) - 0.75 * std::log(n)) + 0.25 * std::log(Q)) + 0.375 * std::log(S));
  GalleryResults last;
  for (int passes = 1;; ++passes) {
    last = GalleryPass(n, Q, S, D, V);
    last.passes = passes;
    const double dV = std::fabs(last.Vm - V);
    V = (last.Vm + V) / 2;
    if (!std::isfinite(last.Vm)) return last;  // outcome kOutOfRange
    last.outcome = dV < kVelocityTolerance ? TrialOutcome::kSettled : TrialOutcome::kUnsettled;
    if (last.outcome == TrialOutcome::kSettled || passes == kPassLimit) return last;
  }
}

TEST(GalleryTrial, EndsAsEveryPassRunToTheLimitWould) {
  // around 3.75 Dmin, where the passes settle late or swing with little room, and far beyond,
  // for a reach's flow and for the flows of catchments of 50 m2 and of 1 ha
  for (const auto& [Q, S] : {std::pair{0.5, 0.005}, {0.0015, 0.005}, {0.25, 0.02}}) {
    const double Dmin = MinimumDiameter(n, Q, S);
    for (const double ratio : {0.5, 1.0, 3.0, 3.5, 3.7, 3.74, 3.75, 3.76, 3.8, 4.0, 4.5, 5.0, 10.0,
                               28.0, 100.0, 1e3, 1e4}) {
      const double D = ratio * Dmin;
      const GalleryResults trial = GalleryTrial(n, L, Q, S, D);
      const GalleryResults reference = EveryPass(n, Q, S, D);
      EXPECT_EQ(trial.outcome, reference.outcome) << Q << " " << ratio;
      EXPECT_EQ(trial.passes, reference.passes) << Q << " " << ratio;
      if (reference.outcome == TrialOutcome::kSettled) {
        EXPECT_EQ(trial.Vm, reference.Vm) << Q << " " << ratio;
        EXPECT_EQ(trial.TETA, reference.TETA) << Q << " " << ratio;
        EXPECT_EQ(trial.Rh, reference.Rh) << Q << " " << ratio;
      }
    }
  }
}

TEST(GalleryTrial, ValuesBeyondTheRealNumbersFailTheTrial) {
  // n = 1e-300 with S = 1e300 makes the initial estimate overflow; L = 1e308 the flow time.
  EXPECT_EQ(GalleryTrial(1e-300, L, Q, 1e300, 0.8).outcome, TrialOutcome::kOutOfRange);
  EXPECT_EQ(GalleryTrial(n, 1e308, Q, S, 1e-300).outcome, TrialOutcome::kOutOfRange);
}

// The figures of a drainage engineer's trials with Q 0.5, n 0.013, S 0.005 (Dmin 0.626) and
// with Q 0.05, S 0.01 (Dmin 0.232). 0.80 is the worked example; the capacities and the fills of
// the normal depths were checked by an independent computation in python3 with mpmath, as in
// circular_capacity_test.cc.
TEST(TryDiameter, TooSmallPipesShowTheirCapacityLargeOnesTheirNormalDepth) {
  const struct {
    double Q, S, D;
    GalleryVerdict verdict;
    const char *Qmax, *Qp, *fill;
  } cases[] = {
      {0.5, 0.005, 0.10, GalleryVerdict::kTooSmall, "   0.004", "   0.004", ""},
      {0.5, 0.005, 0.30, GalleryVerdict::kTooSmall, "   0.074", "   0.068", ""},
      {0.5, 0.005, 0.60, GalleryVerdict::kTooSmall, "   0.467", "   0.434", ""},
      {0.5, 0.005, 0.80, GalleryVerdict::kPasses, "", "", "52.04"},
      {0.5, 0.005, 2.40, GalleryVerdict::kNormalDepth, "", "", "11.61"},
      {0.5, 0.005, 3.00, GalleryVerdict::kNormalDepth, "", "", " 8.75"},
      {0.05, 0.01, 1.00, GalleryVerdict::kNormalDepth, "", "", " 9.99"},
      {0.05, 0.01, 1.20, GalleryVerdict::kNormalDepth, "", "", " 7.94"},
      {0.05, 0.01, 1.50, GalleryVerdict::kNormalDepth, "", "", " 6.00"},
  };
  for (const auto& c : cases) {
    const DiameterTrial trial = TryDiameter(n, L, c.Q, c.S, c.D);
    EXPECT_EQ(trial.verdict, c.verdict) << c.D;
    if (c.verdict == GalleryVerdict::kTooSmall) {
      EXPECT_EQ(FormatFixed(trial.capacity.Qmax, 8, 3), c.Qmax) << c.D;
      EXPECT_EQ(FormatFixed(trial.capacity.Qp, 8, 3), c.Qp) << c.D;
    } else {
      EXPECT_EQ(FormatFixed(trial.shown.fill, 5, 2), c.fill) << c.D;
      // velocity, wetted area and flow agree: Vm (D^2 (TETA - sin TETA) / 8) = Q
      const double TETA = trial.shown.TETA;
      const double A = c.D * c.D * (TETA - std::sin(TETA)) / 8;
      EXPECT_NEAR(trial.shown.Vm * A / c.Q, 1, 2e-5) << c.D;
      EXPECT_NEAR(trial.shown.Te, L / (60 * trial.shown.Vm), 1e-12) << c.D;
    }
  }
}

TEST(TryDiameter, WhereThePassesSettleTheirDigitsAreShown) {
  // Up to about 3.75 Dmin the passes settle (near it after tens of thousands of passes) and
  // their values are shown unchanged; beyond it, the normal depth.
  const double Dmin = MinimumDiameter(n, Q, S);
  for (const double ratio : {0.99, 1.0, 1.5, 3.0, 3.7, 3.74, 3.75, 3.76, 4.0}) {
    const double D = ratio * Dmin;
    const GalleryResults passes = GalleryTrial(n, L, Q, S, D);
    const DiameterTrial trial = TryDiameter(n, L, Q, S, D);
    if (passes.outcome == TrialOutcome::kSettled) {
      EXPECT_EQ(trial.verdict, GalleryVerdict::kPasses) << ratio;
      EXPECT_EQ(trial.shown.Vm, passes.Vm) << ratio;
      EXPECT_EQ(trial.shown.TETA, passes.TETA) << ratio;
      EXPECT_EQ(trial.shown.Rh, passes.Rh) << ratio;
      EXPECT_EQ(trial.shown.fill, passes.fill) << ratio;
      EXPECT_EQ(trial.shown.Te, passes.Te) << ratio;
    } else {
      EXPECT_GE(ratio, 3.75);
      EXPECT_EQ(trial.verdict, GalleryVerdict::kNormalDepth) << ratio;
      EXPECT_EQ(trial.passes.passes, kPassLimit) << ratio;
    }
  }
}

TEST(TryDiameter, ValuesBeyondTheRealNumbersGiveNoResult) {
  EXPECT_EQ(TryDiameter(1e-300, L, Q, 1e300, 0.8).verdict, GalleryVerdict::kNoResult);
  EXPECT_EQ(TryDiameter(n, L, Q, S, 1e300).verdict, GalleryVerdict::kNoResult);
  // a pipe of a micrometre carries nothing worth showing: too small, Qmax 0.000
  const DiameterTrial micro = TryDiameter(n, 1e308, Q, S, 1e-6);
  EXPECT_EQ(micro.verdict, GalleryVerdict::kTooSmall);
  EXPECT_EQ(FormatFixed(micro.capacity.Qmax, 8, 3), "   0.000");
}

}  // namespace

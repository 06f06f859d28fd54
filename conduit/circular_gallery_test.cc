#include "conduit/circular_gallery.h"

#include <gtest/gtest.h>

namespace {

constexpr double n = 0.013, L = 100, Q = 0.5, S = 0.005;

TEST(GalleryTrial, WorkedExampleAsPrinted) {
  EXPECT_EQ(FormatFixed(MinimumDiameter(n, Q, S), 6, 3), " 0.626");
  const GalleryResults trial = GalleryTrial(n, L, Q, S, 0.8);
  EXPECT_EQ(trial.outcome, TrialOutcome::Settled);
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

TEST(GalleryTrial, TheMinimumDiameterRunsEightyFivePercentFull) {
  const GalleryResults trial = GalleryTrial(n, L, Q, S, MinimumDiameter(n, Q, S));
  EXPECT_EQ(trial.outcome, TrialOutcome::Settled);
  EXPECT_EQ(FormatFixed(trial.fill, 5, 2), "85.00");
}

TEST(GalleryTrial, SettlesUpToAboutThreePointSevenTimesTheMinimumDiameter) {
  const double Dmin = MinimumDiameter(n, Q, S);
  EXPECT_EQ(GalleryTrial(n, L, Q, S, 0.1 * Dmin).outcome, TrialOutcome::Settled);
  EXPECT_EQ(GalleryTrial(n, L, Q, S, 3.7 * Dmin).outcome, TrialOutcome::Settled);
  const GalleryResults tooLarge = GalleryTrial(n, L, Q, S, 4 * Dmin);
  EXPECT_EQ(tooLarge.outcome, TrialOutcome::Unsettled);
  EXPECT_EQ(tooLarge.passes, kPassLimit);
}

TEST(GalleryTrial, ValuesBeyondTheRealNumbersFailTheTrial) {
  // n = 1e-300 with S = 1e300 makes the initial estimate overflow; L = 1e308 the flow time.
  EXPECT_EQ(GalleryTrial(1e-300, L, Q, 1e300, 0.8).outcome, TrialOutcome::OutOfRange);
  EXPECT_EQ(GalleryTrial(n, 1e308, Q, S, 1e-300).outcome, TrialOutcome::OutOfRange);
}

}  // namespace

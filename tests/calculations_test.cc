// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three calculations called as functions, with no console at all: the values they give are
// the digits their screens print.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "catchment/catchment_calculation.h"
#include "conduit/adjusted_flow.h"
#include "conduit/circular_gallery.h"
#include "conduit/reach_end.h"
#include "conduit/reach_trial.h"
#include "rainfall/gauge_derivation.h"
#include "rainfall/rainfall_tables.h"
#include "tests/program_runner.h"

namespace {

// The figures of the ten-year series of the rainfall end-to-end test (zone D, T = 25), as the
// program prints them there: checked by an independent computation (python3 with decimal).
TEST(Calculations, RainfallEquationFromTheTablesAndASeries) {
  const ScratchWorkingFolder folder;
  DerivationTables tables;
  tables.frequencyFactors =
      LoadDataTable(kFrequencyFactorFile, kFrequencyFactorRows, kFrequencyFactorColumns);
  tables.oneHourPercentages =
      LoadDataTable(kOneHourPercentageFile, kOneHourPercentageRows, kOneHourPercentageColumns);
  tables.sixMinutePercentages = LoadDataTable(kSixMinutePercentageFile, kSixMinutePercentageRows,
                                              kSixMinutePercentageColumns);
  tables.Close();
  GaugeRecord gauge;
  gauge.x = {83.5, 112.0, 96.4, 140.2, 78.9, 105.3, 121.7, 99.0, 88.6, 131.8};
  gauge.zone = 'D';
  gauge.T = 25;
  const TableValues table = {
      tables.frequencyFactors.At(*RecordLengthRow(10), *ReturnPeriodColumn(25)),
      tables.oneHourPercentages.At(*ZoneRow('D'), *ReturnPeriodColumn(25)),
      tables.sixMinutePercentages.At(*ZoneRow('D'), *SixMinuteColumn(25))};
  const RainfallDerivation derivation = DeriveFromGauge(gauge, table);
  ASSERT_EQ(derivation.outcome, DerivationOutcome::kDerived);
  EXPECT_EQ(FormatFixed(derivation.statistics.mean, 7, 2), " 105.74");
  EXPECT_EQ(FormatFixed(derivation.statistics.s, 6, 2), " 20.55");
  EXPECT_EQ(FormatFixed(derivation.Pmax, 7, 2), " 180.68");
  EXPECT_EQ(FormatFixed(derivation.i6, 7, 2), " 202.36");
  EXPECT_EQ(FormatFixed(derivation.fit.constants.A, 9, 4), "  87.3748");
  EXPECT_EQ(FormatFixed(derivation.fit.constants.B, 9, 4), "  -0.7690");
  EXPECT_EQ(FormatFixed(derivation.fit.constants.C, 9, 4), "   0.2355");
}

// Worked example: the README session (FAA, D 200 m, S 1 %, C 0.9, 50000 m2, A 60, B -0.8,
// C 0.2); and the California formula where the slope rules out the FAA formula.
TEST(Calculations, CatchmentByEitherFormula) {
  const RainfallConstants abc{60, -0.8, 0.2};
  const CatchmentFlow faa = FlowOfCatchment({200, 1, 0.9, std::nullopt, 50000}, abc);
  ASSERT_EQ(faa.outcome, CatchmentOutcome::kComputed);
  EXPECT_EQ(faa.formula, EntryTimeFormula::kFaa);
  EXPECT_EQ(FormatFixed(faa.Qls, 8, 3), "1722.482");
  EXPECT_EQ(FormatFixed(faa.Qm3, 8, 3), "   1.722");
  EXPECT_EQ(FormatFixed(faa.i, 8, 3), " 137.799");
  EXPECT_EQ(FormatFixed(faa.Ti, 8, 3), "   9.222");
  EXPECT_EQ(faa.Ti, faa.TiFormula);  // above the floor
  // By hand: 57 * (0.3^3 / 10)^0.385 = 5.847 min, so the floor does not apply either.
  const CatchmentFlow california = FlowOfCatchment({300, 3, 0.5, 10.0, 20000}, abc);
  ASSERT_EQ(california.outcome, CatchmentOutcome::kComputed);
  EXPECT_EQ(california.formula, EntryTimeFormula::kCalifornia);
  EXPECT_NEAR(california.Ti, 5.847, 0.0005);
  // A short steep path: the formula's time below 5 minutes is raised to 5.
  const CatchmentFlow floored = FlowOfCatchment({10, 2, 0.9, std::nullopt, 1000}, abc);
  EXPECT_LT(floored.TiFormula, 5);
  EXPECT_EQ(floored.Ti, 5);
  EXPECT_EQ(FlowOfCatchment({200, 1, 0.9, std::nullopt, 50000}, {0, -0.8, 0.2}).outcome,
            CatchmentOutcome::kConstantANotPositive);
}

// Worked example: the gallery's Q 0.5, L 100, n 0.013, S 0.005, D 0.8; then a pipe too small
// (the capacities checked in the gallery's tests) and a ditch that settles.
TEST(Calculations, TrialsOfEachSectionInSharedTerms) {
  const ReachTrial gallery =
      TryReachSection(SectionKind::kCircularGallery, 0.013, 100, 0.5, 0.8, 0.005);
  EXPECT_EQ(gallery.verdict, TrialVerdict::kSettled);
  EXPECT_EQ(gallery.passes, 9);
  EXPECT_EQ(FormatFixed(gallery.V, 9, 6), " 1.891396");
  EXPECT_EQ(FormatFixed(gallery.fill, 5, 2), "52.04");
  EXPECT_EQ(FormatFixed(*gallery.FlowTime(), 8, 3), "   0.881");
  const ReachTrial small =
      TryReachSection(SectionKind::kCircularGallery, 0.013, 100, 0.5, 0.3, 0.005);
  EXPECT_EQ(small.verdict, TrialVerdict::kTooSmall);
  EXPECT_FALSE(small.FlowTime());
  EXPECT_EQ(FormatFixed(small.Qmax, 8, 3), "   0.074");
  const ReachTrial ditch =
      TryReachSection(SectionKind::kRectangularDitch, 0.013, 100, 0.5, 1.0, 0.005);
  EXPECT_EQ(ditch.verdict, TrialVerdict::kSettled);
  // continuity by hand: V * b * h = Q
  EXPECT_NEAR(ditch.V * 1.0 * ditch.h, 0.5, 1e-4);
  EXPECT_EQ(ditch.Htotal, 1.111 * ditch.h);
}

// By hand: tc = 10 + 0.881183 min; i = 60 (tc / 60 + 0.2)^-0.8 = 147.9... mm/h.
TEST(Calculations, EndOfAReachOrWhyNot) {
  const RainfallConstants abc{60, -0.8, 0.2};
  const EndOfReach end = EndOfReachAt(abc, 10, 0.881183);
  EXPECT_EQ(end.gap, EndOfReachGap::kNone);
  EXPECT_DOUBLE_EQ(*end.tc, 10.881183);
  EXPECT_NEAR(*end.i, 60 * std::pow(10.881183 / 60 + 0.2, -0.8), 1e-9);
  EXPECT_EQ(EndOfReachAt(abc, 10, std::nullopt).gap, EndOfReachGap::kNoFlowTime);
  const EndOfReach negative = EndOfReachAt({60, -0.8, -0.5}, 10, 1);
  EXPECT_EQ(negative.gap, EndOfReachGap::kDurationNotPositive);
  EXPECT_TRUE(negative.tc);
  EXPECT_FALSE(negative.i);
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/entry_time.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"

namespace {

// Worked examples: D = 245 with S = 0.5 and S = 2.5 with D = 100 are FAA, D = 245.01 and S = 2.6
// California; the other cases by hand from the bounds D <= 245 m, 0.5 <= S <= 2.5 %.
TEST(ChooseEntryTimeFormula, FaaOnlyWithinTheBoundsBoundsIncluded) {
  struct Case {
    double D, S;
    EntryTimeFormula formula;
  };
  const Case cases[] = {
      {200, 1, EntryTimeFormula::kFaa},
      {245, 0.5, EntryTimeFormula::kFaa},
      {245, 2.5, EntryTimeFormula::kFaa},
      {100, 2.5, EntryTimeFormula::kFaa},
      {0, 1, EntryTimeFormula::kFaa},
      {245.01, 1, EntryTimeFormula::kCalifornia},
      {100, 2.6, EntryTimeFormula::kCalifornia},
      {100, 0.4999, EntryTimeFormula::kCalifornia},
      {1000, 3, EntryTimeFormula::kCalifornia},
      {100, -1, EntryTimeFormula::kCalifornia},
      {300, 1, EntryTimeFormula::kCalifornia},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseEntryTimeFormula(c.D, c.S), c.formula) << "D = " << c.D << ", S = " << c.S;
  }
}

// Worked examples of option 2: D 200, S 1, C 0.9 (the README session); D 245, S 0.5, C 0.7;
// D 10, S 2, C 0.9 (about 1.637 min before the floor).
TEST(FaaFormula, WorkedValues) {
  EXPECT_EQ(FormatFixed(FaaFormula(200, 1, 0.9), 8, 3), "   9.222");
  EXPECT_EQ(FormatFixed(FaaFormula(245, 0.5, 0.7), 8, 3), "  25.719");
  EXPECT_EQ(FormatFixed(FaaFormula(10, 2, 0.9), 8, 3), "   1.637");
  EXPECT_EQ(FaaFormula(0, 1, 0.9), 0);
  // Away from the worked values, checked by an independent formula written plainly here:
  // 1.8 * (1.1 - Cr) * sqrt(3.281 * D) / S^(1/3), with std::cbrt.
  EXPECT_NEAR(FaaFormula(150, 1.7, 0.35), 1.8 * 0.75 * std::sqrt(3.281 * 150) / std::cbrt(1.7),
              1e-12);
}

TEST(FaaFormula, CoefficientAboveOnePointOneGivesANegativeTime) {
  EXPECT_LT(FaaFormula(200, 1, 1.2), 0);
  EXPECT_EQ(FloorEntryTime(FaaFormula(200, 1, 1.2)), 5);
}

// Worked examples of option 2: D 1000, H 10; D 100, H 5 (about 2.147 min before the floor).
TEST(CaliforniaFormula, WorkedValues) {
  EXPECT_EQ(FormatFixed(CaliforniaFormula(1000, 10), 8, 3), "  23.490");
  EXPECT_EQ(FormatFixed(CaliforniaFormula(100, 5), 8, 3), "   2.147");
  // Checked by an independent formula written plainly here: 57 * (L^3 / H)^0.385, L in km,
  // with std::pow.
  EXPECT_NEAR(CaliforniaFormula(2500, 12), 57 * std::pow(std::pow(2.5, 3) / 12, 0.385), 1e-10);
}

TEST(FloorEntryTime, NothingBelowFiveMinutes) {
  EXPECT_EQ(FloorEntryTime(4.999), 5);
  EXPECT_EQ(FloorEntryTime(5), 5);
  EXPECT_EQ(FloorEntryTime(-3), 5);
  EXPECT_EQ(FloorEntryTime(5.001), 5.001);
}

}  // namespace

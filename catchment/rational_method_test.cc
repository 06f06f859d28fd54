// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/rational_method.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/number_text.h"
#include "catchment/entry_time.h"
#include "rainfall/rainfall_intensity.h"

namespace {

const RainfallConstants kConstants{60, -0.8, 0.2};

// Worked examples of option 2 with A = 60, B = -0.8, C = 0.2 (the first is the README session).
// Where an example gives no i or Qm3 (the last two rows), i is that of Ti = 5 min (the third row)
// and Qm3 is Qls / 1000, by hand.
TEST(RainfallIntensityAndFlow, WorkedCatchments) {
  struct Case {
    double D, S, Cr, H, Ac;
    std::string Ti, i, Qls, Qm3;
  };
  const Case cases[] = {
      {200, 1, 0.9, 0, 50000, "9.222", "137.799", "1722.482", "1.722"},
      {1000, 3, 0.5, 10, 200000, "23.490", "91.325", "2536.818", "2.537"},
      {10, 2, 0.9, 0, 1000, "5.000", "164.556", "41.139", "0.041"},
      {245, 0.5, 0.7, 0, 10000, "25.719", "86.980", "169.128", "0.169"},
      {100, 2.6, 0.3, 5, 20000, "5.000", "164.556", "274.260", "0.274"},
  };
  for (const Case& c : cases) {
    const double Ti = FloorEntryTime(ChooseEntryTimeFormula(c.D, c.S) == EntryTimeFormula::kFaa
                                         ? FaaFormula(c.D, c.S, c.Cr)
                                         : CaliforniaFormula(c.D, c.H));
    ASSERT_TRUE(IntensityIsDefined(kConstants, Ti));
    const double i = RainfallIntensity(kConstants, Ti);
    const double Qls = RationalMethodFlow(c.Cr, i, c.Ac);
    EXPECT_EQ(FormatFixed(Ti, 1, 3), c.Ti) << "D = " << c.D;
    EXPECT_EQ(FormatFixed(i, 1, 3), c.i) << "D = " << c.D;
    EXPECT_EQ(FormatFixed(Qls, 1, 3), c.Qls) << "D = " << c.D;
    EXPECT_EQ(FormatFixed(Qls / 1000, 1, 3), c.Qm3) << "D = " << c.D;
  }
}

// By hand: 0.5 * 36 mm/h on 10000 m2 is 180 m3/h, 50 l/s.
TEST(RationalMethodFlow, AreaInHectares) {
  EXPECT_DOUBLE_EQ(RationalMethodFlow(0.5, 36, 10000), 50);
  EXPECT_DOUBLE_EQ(RationalMethodFlow(-0.5, 36, 10000), -50);
}

}  // namespace

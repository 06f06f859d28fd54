// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/ditch_linings.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "base/number_text.h"

namespace {

// Each lining's velocities are the figures its row of the screen prints after the dots: one
// value, or a range "low  -  high"; the codes are distinct and name their lining.
TEST(DitchLinings, VelocitiesAreTheFiguresOfTheirRowOnTheScreen) {
  std::set<std::string_view> codes;
  for (int k = 0; k < kDitchLiningCount; ++k) {
    const DitchLining& lining = kDitchLinings[k];
    SCOPED_TRACE(std::string(lining.code));
    const std::string row(lining.row);
    ASSERT_GE(row.size(), 63u);
    std::istringstream figures(row.substr(59));  // the description fills 59 columns
    std::string low, dash, high;
    figures >> low >> dash >> high;
    EXPECT_EQ(FormatFixed(lining.lowest, 0, 1), low);
    EXPECT_EQ(FormatFixed(lining.highest, 0, 1), dash.empty() ? low : high);
    EXPECT_TRUE(codes.insert(lining.code).second);
    EXPECT_EQ(LiningOfCode(lining.code), k);
  }
  EXPECT_EQ(kDitchLinings[1].lowest, 0.9);  // "Solo erosivel medianamente coberto de grama"
  EXPECT_FALSE(LiningOfCode("Concreto"));   // codes are lowercase
  EXPECT_FALSE(LiningOfCode(""));
}

}  // namespace

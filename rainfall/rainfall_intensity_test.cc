// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_intensity.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const RainfallConstants kConstants{60, -0.8, 0.2};

// Checked by an independent formula written plainly here, with std::pow; with B = 0, A by hand.
TEST(RainfallIntensity, IsTheRainfallEquationWithTheDurationInHours) {
  const RainfallConstants constants{1200, -0.75, 0.35};
  EXPECT_NEAR(RainfallIntensity(constants, 42), 1200 * std::pow(42.0 / 60 + 0.35, -0.75), 1e-9);
  EXPECT_DOUBLE_EQ(RainfallIntensity({80, 0, -0.05}, 30), 80);
}

TEST(IntensityIsDefined, NeedsPositiveAAndPositiveTPlusC) {
  EXPECT_TRUE(IntensityIsDefined(kConstants, 5));
  EXPECT_FALSE(IntensityIsDefined({0, -0.8, 0.2}, 5));
  EXPECT_FALSE(IntensityIsDefined({-60, -0.8, 0.2}, 5));
  EXPECT_FALSE(IntensityIsDefined({60, -0.8, -5.0 / 60}, 5));  // t + C = 0
  EXPECT_FALSE(IntensityIsDefined({60, -0.8, -1}, 30));
  EXPECT_TRUE(IntensityIsDefined({60, -0.8, -0.5}, 31));
}

}  // namespace

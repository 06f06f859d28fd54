// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_intensity.h"

#include <cmath>

bool IntensityIsDefined(const RainfallConstants& constants, double minutes) {
  const double t = minutes / 60;
  return constants.A > 0 && t + constants.C > 0;
}

double RainfallIntensity(const RainfallConstants& constants, double minutes) {
  const double t = minutes / 60;  // h
  // exp(ln(A) + ln(t + C) * B), not std::pow: order kept for the printed digits
  const double power = std::log(t + constants.C) * constants.B;
  return std::exp(std::log(constants.A) + power);
}

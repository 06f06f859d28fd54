// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rainfall equation i = A * (t + C)^B (i in mm/h, t in hours) evaluated for a duration in
// minutes: the one evaluator of the catchment flow and of the end of a reach.
//
//   IntensityIsDefined   whether the equation has a value for the duration
//   RainfallIntensity    the intensity for the duration
#pragma once

#include "rainfall/rainfall_constants.h"

// A > 0 and minutes / 60 + C > 0: both enter a logarithm.
bool IntensityIsDefined(const RainfallConstants& constants, double minutes);

// Rainfall equation: i = A * (t + C)^B in mm/h, t = minutes / 60 in hours.
double RainfallIntensity(const RainfallConstants& constants, double minutes);

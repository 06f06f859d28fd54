// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The figure of a derived rainfall equation: its intensity-duration curve on logarithmic axes,
// with units, and the three intensities it was fitted to. Plain SVG text.
#pragma once

#include <string>

#include "rainfall/gauge_derivation.h"

std::string RainfallCurveSvg(const RainfallDerivation& derivation);

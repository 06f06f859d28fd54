// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section routines of a reach: each lets the user try dimensions and slopes for the design
// flow Q (m3/s) of a reach of length L (m) with Manning's n, and gives back in Te the flow time
// along the reach (min) of the last trial, L / (60 * velocity). Te is output only. Each routine
// starts on a clear screen and clears it before it returns.
#pragma once

#include <cmath>
#include <limits>

#include "base/console.h"

// The value Te holds when the last trial gave no results (its velocity could not be found).
inline constexpr double kNoFlowTime = std::numeric_limits<double>::quiet_NaN();
inline bool HasFlowTime(double Te) { return std::isfinite(Te); }

// Ditch height over water depth for a fill of at most 90 % (both ditches): 1.111 as written, not
// 1 / 0.9 = 1.1111..., so that the printed heights keep their digits.
inline constexpr double kHeightForNinetyPercentFill = 1.111;

// What both ditches derive from the last pass: the ditch height for a fill of at most 90 %,
// Htotal = 1.111 * h, m.
template <typename DitchResults>
void DeriveDitchHeight(DitchResults& trial) {
  trial.Htotal = kHeightForNinetyPercentFill * trial.h;
}

// The contract every section routine keeps; each is chosen by its letter in SizeChosenSection
// (conduit/reach_sizing.cc).
using SectionRoutine = void(Console& console, double& Te, double n, double L, double Q);

void SizeCircularGallery(Console& console, double& Te, double n, double L, double Q);
void SizeRectangularDitch(Console& console, double& Te, double n, double L, double Q);
void SizeTrapezoidalDitch(Console& console, double& Te, double n, double L, double Q);

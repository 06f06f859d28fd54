// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The height of a ditch, rectangular or trapezoidal, for its water depth. Pure; no console.
#pragma once

// Ditch height over water depth for a fill of at most 90 % (both ditches): 1.111 as written, not
// 1 / 0.9 = 1.1111..., so that the printed heights keep their digits.
inline constexpr double kHeightForNinetyPercentFill = 1.111;

// What both ditches derive from the last pass: the ditch height for a fill of at most 90 %,
// Htotal = 1.111 * h, m.
template <typename DitchResults>
void DeriveDitchHeight(DitchResults& trial) {
  trial.Htotal = kHeightForNinetyPercentFill * trial.h;
}

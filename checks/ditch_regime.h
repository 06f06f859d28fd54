// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The flow regime of a ditch: its Froude number and critical depth. Pure; no console.
//
//   kGravity           g, m/s2
//   DitchRegime        Fr, the hydraulic depth, the critical depth
//   RegimeOfDitch      from a ditch's trial with values and the design flow
#pragma once

#include <optional>

#include "conduit/reach_trial.h"

inline constexpr double kGravity = 9.81;  // m/s2

struct DitchRegime {
  double Fr = 0;  // V / sqrt(g Dh)
  double Dh = 0;  // hydraulic depth: wetted area over the width of the surface, m
  double yc = 0;  // critical depth for Q in this section, m
};

// Nothing for a gallery, a trial without values, or a flow, base or depth that is not positive.
std::optional<DitchRegime> RegimeOfDitch(const ReachTrial& trial, double Q);

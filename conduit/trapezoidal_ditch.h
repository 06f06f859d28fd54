// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Trapezoidal ditch: an open channel of bottom width b whose walls rise at 60 degrees (b = 0 is a
// triangle).
//
//   TrapezoidalTrial   velocity, hydraulic radius, depth, larger base, ditch height, flow time
//   (SizeTrapezoidalDitch, the dialogue, is declared in conduit/section.h)
#pragma once

#include "conduit/section_trial.h"

struct TrapezoidalResults : TrialResults {
  double Rh = 0;      // hydraulic radius, m
  double h = 0;       // water depth, m
  double Bm = 0;      // larger base, the width of the water surface, m
  double Htotal = 0;  // ditch height for a fill of at most 90 %, m
};

// The trial for smaller base b (m) and slope S (m/m), with Manning's n, reach length L (m) and
// flow Q (m3/s). Values are meaningful only when outcome is kSettled.
TrapezoidalResults TrapezoidalTrial(double n, double L, double Q, double b, double S);

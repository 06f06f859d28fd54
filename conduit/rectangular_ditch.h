// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangular ditch: an open channel of base width b with vertical walls.
//
//   RectangularTrial   velocity, hydraulic radius, depth, ditch height and flow time
//   (SizeRectangularDitch, the dialogue, is declared in conduit/section.h)
#pragma once

#include "conduit/section_trial.h"

struct RectangularResults : TrialResults {
  double Rh = 0;      // hydraulic radius, m
  double h = 0;       // water depth, m
  double Htotal = 0;  // ditch height for a fill of at most 90 %, m
};

// The trial for base width b (m) and slope S (m/m), with Manning's n, reach length L (m) and
// flow Q (m3/s). Values are meaningful only when outcome is kSettled.
RectangularResults RectangularTrial(double n, double L, double Q, double b, double S);

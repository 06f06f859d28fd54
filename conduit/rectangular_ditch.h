// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rectangular ditch: an open channel of base width b with vertical walls.
//
//   RectangularTrial   velocity, hydraulic radius, depth, ditch height and flow time
//   (SizeRectangularDitch, the dialogue, is declared in conduit/section.h and
//   written in conduit/rectangular_dialogue.cc)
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

// The values a trial shows after the velocity and its tables, in the order shown, with the
// labels and fields of its screen: the one list for the screen and for the check that every
// value shown is a finite real.
inline constexpr ShownValue<RectangularResults> kRectangularShownValues[] = {
    {"O raio hidraulico vale: Rh = ", &RectangularResults::Rh, 8, 6, "m"},
    {"A altura da LAMINA DAGUA vale ", &RectangularResults::h, 6, 3, "m"},
    {"Para enchimento maximo <= 90% Htotal, a altura da vala sera: ", &RectangularResults::Htotal,
     6, 3, "m"},
    {"O valor de te vale ", &RectangularResults::Te, 8, 3, "min"},
};

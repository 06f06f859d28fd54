// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Trapezoidal ditch: an open channel of bottom width b whose walls rise at 60 degrees on the
// screens, or at another side slope z in a network table (b = 0 is a triangle).
//
//   kSideSlope         z of the screens' walls, horizontal per vertical
//   TrapezoidalTrial   velocity, hydraulic radius, depth, larger base, ditch height, flow time
//   (SizeTrapezoidalDitch, the dialogue, is declared in conduit/section.h and
//   written in conduit/trapezoidal_dialogue.cc)
#pragma once

#include "conduit/section_trial.h"

// Side slope z of the walls, which rise at 60 degrees from the horizontal: horizontal run per
// unit of depth, tan 30 degrees = 1 / sqrt(3) to nine decimals, the constant as written.
inline constexpr double kSideSlope = 0.577350269;

struct TrapezoidalResults : TrialResults {
  double Rh = 0;      // hydraulic radius, m
  double h = 0;       // water depth, m
  double Bm = 0;      // larger base, the width of the water surface, m
  double Htotal = 0;  // ditch height for a fill of at most 90 %, m
};

// The trial for smaller base b (m) and slope S (m/m), with Manning's n, reach length L (m),
// flow Q (m3/s) and the walls' side slope z (horizontal per vertical, above zero). Values are
// meaningful only when outcome is kSettled.
TrapezoidalResults TrapezoidalTrial(double n, double L, double Q, double b, double S,
                                    double z = kSideSlope);

// The values a trial shows after the velocity and its tables, in the order shown, with the
// labels and fields of its screen: the one list for the screen and for the check that every
// value shown is a finite real.
inline constexpr ShownValue<TrapezoidalResults> kTrapezoidalShownValues[] = {
    {"O raio hidraulico vale: Rh = ", &TrapezoidalResults::Rh, 8, 6, "m"},
    {"A altura da LAMINA DAGUA vale: h = ", &TrapezoidalResults::h, 6, 3, "m"},
    {"A BASE MAIOR da secao trapezoidal vale ", &TrapezoidalResults::Bm, 6, 3, "m"},
    {"Para enchimento maximo <= 90% Htotal, a altura da vala sera: ", &TrapezoidalResults::Htotal,
     6, 3, "m"},
    {"O valor de Te vale: ", &TrapezoidalResults::Te, 8, 3, "min"},
};

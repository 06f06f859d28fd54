// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Circular gallery: a concrete pipe flowing partly full.
//
//   MinimumDiameter   the diameter that carries Q at 85 % fill
//   GalleryPass       one pass of the successive approximations
//   GalleryTrial      velocity, central angle, depth, fill and flow time by the passes alone
//   TryDiameter       what a trial of a diameter shows: the passes' results, the normal depth
//                     where they do not settle, or the pipe's capacity when it is too small
//   (SizeCircularGallery, the dialogue, is declared in conduit/section.h and
//   written in conduit/gallery_dialogue.cc)
#pragma once

#include "conduit/circular_capacity.h"
#include "conduit/section_trial.h"

// Dmin = (3.113583609 * Q * n / S^0.5)^0.375, m.
double MinimumDiameter(double n, double Q, double S);

struct GalleryResults : TrialResults {
  double TETA = 0;  // central angle of the wetted segment, rad
  double Rh = 0;    // hydraulic radius, m
  double h = 0;     // water depth, m
  double fill = 0;  // water depth over diameter, %
};

// One pass of the successive approximations from the velocity estimate V (m/s): TETA, Rh and
// Vm of that pass.
GalleryResults GalleryPass(double n, double Q, double S, double D, double V);

// The successive approximations alone for diameter D (m) and slope S (m/m), with Manning's n,
// reach length L (m) and flow Q (m3/s). Values are meaningful only when outcome is kSettled.
GalleryResults GalleryTrial(double n, double L, double Q, double S, double D);

// How the trial of a diameter ends.
enum class GalleryVerdict {
  kPasses,       // the passes settled on a wetted segment (0 < TETA <= 2 pi): their results
  kNormalDepth,  // they did not: the normal depth, found by a root finder, and its results
  kTooSmall,     // Q is above the largest flow the pipe carries with a free surface
  kNoResult,     // a value of the trial is not a finite real
};

struct DiameterTrial {
  GalleryVerdict verdict = GalleryVerdict::kNoResult;
  PipeCapacity capacity;  // Qmax and Qp of the diameter
  GalleryResults passes;  // the successive approximations as they ended (none when kTooSmall)
  GalleryResults shown;   // the values shown: the passes' (kPasses) or the normal depth's
                          // (kNormalDepth)
};

// The trial for diameter D (m) and slope S (m/m), with Manning's n, reach length L (m) and
// flow Q (m3/s), as the screens show it.
DiameterTrial TryDiameter(double n, double L, double Q, double S, double D);

// The values a trial shows after the velocity and its tables, in the order shown, with the
// labels and fields of its screen: the one list for the screen and for the check that every
// value shown is a finite real.
inline constexpr ShownValue<GalleryResults> kGalleryShownValues[] = {
    {"O valor do raio hidraulico vale: Rh= ", &GalleryResults::Rh, 8, 6, "m"},
    {"O valor do angulo teta eh: TETA= ", &GalleryResults::TETA, 9, 6, "radianos"},
    {"A LAMINA DAGUA vale: ", &GalleryResults::h, 5, 3, "m"},
    {"O enchimento vale: ", &GalleryResults::fill, 5, 2, " %"},
    {"O valor do tempo de escoamento vale: Te= ", &GalleryResults::Te, 8, 3, "min"},
};

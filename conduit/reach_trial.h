// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One trial of a reach's section in the terms every section shares: what was tried, how it
// ended, and the values its screen shows. Pure; no console. The record and the network read
// trials in these terms; each section's own results (conduit/circular_gallery.h,
// conduit/rectangular_ditch.h, conduit/trapezoidal_ditch.h) are what its screen is written from.
//
//   SectionKind       circular gallery, rectangular or trapezoidal ditch
//   TrialVerdict      how a trial ended
//   ReachTrial        dimension, slope, verdict, passes and the values shown
//   TryReachSection   the trial of a section for a dimension and a slope
//   TrialOf...        a section's own results in these terms
#pragma once

#include <optional>

#include "conduit/circular_gallery.h"
#include "conduit/rectangular_ditch.h"
#include "conduit/trapezoidal_ditch.h"

enum class SectionKind { kCircularGallery, kRectangularDitch, kTrapezoidalDitch };

enum class TrialVerdict {
  kSettled,      // the successive approximations settled: their values
  kNormalDepth,  // a gallery's did not: the normal depth found by a root finder, its values
  kTooSmall,     // a gallery too small to carry Q with a free surface: Qmax and Qp
  kUnsettled,    // the passes did not settle within their limit: no values
  kNoResult,     // a value of the trial is not a finite real: no values
};

struct ReachTrial {
  SectionKind section = SectionKind::kCircularGallery;
  double dimension = 0;  // the gallery's diameter D or the ditch's base b, m
  double S = 0;          // slope, m/m
  TrialVerdict verdict = TrialVerdict::kNoResult;
  int passes = 0;  // passes of the successive approximations
  // The values shown, meaningful when HasValues(); each section shows those it has.
  double V = 0;           // velocity, m/s
  double Rh = 0;          // hydraulic radius, m
  double h = 0;           // water depth, m
  double TETA = 0;        // gallery: central angle of the wetted segment, rad
  double fill = 0;        // gallery: water depth over diameter, %
  double Bm = 0;          // trapezoid: width of the water surface, m
  double z = kSideSlope;  // trapezoid: side slope of its walls, horizontal per vertical
  double Htotal = 0;      // ditches: height for a fill of at most 90 %, m
  double Te = 0;          // flow time along the reach, min
  // A gallery's capacity (every gallery trial; shown when kTooSmall).
  double Qmax = 0;  // largest flow with a free surface, m3/s
  double Qp = 0;    // flow running full, m3/s

  bool HasValues() const {
    return verdict == TrialVerdict::kSettled || verdict == TrialVerdict::kNormalDepth;
  }
  // The flow time the reach takes from this trial, when it has one.
  std::optional<double> FlowTime() const {
    return HasValues() ? std::optional<double>(Te) : std::nullopt;
  }
};

// The trial of the section for its dimension (m) and slope S (m/m), with Manning's n, reach
// length L (m) and design flow Q (m3/s): the values its screen shows. z is a trapezoid's side
// slope (the screens' walls unless given).
ReachTrial TryReachSection(SectionKind section, double n, double L, double Q, double dimension,
                           double S, double z = kSideSlope);

// A section's own results in the shared terms, for the dimension and slope tried.
ReachTrial TrialOfGallery(double D, double S, const DiameterTrial& trial);
ReachTrial TrialOfRectangle(double b, double S, const RectangularResults& trial);
ReachTrial TrialOfTrapezoid(double b, double S, const TrapezoidalResults& trial,
                            double z = kSideSlope);

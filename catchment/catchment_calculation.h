// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation of one catchment, apart from its screens: the entry time by the formula its
// path calls for, the intensity of the rainfall for that time, the peak flow by the rational
// method. Pure; no console.
//
//   CatchmentData         what the engineer gives: path, slope, runoff coefficient, level, area
//   CatchmentOutcome      computed, or why no flow follows from the data
//   CatchmentFlow         formula, entry time before and after its floor, intensity, flow
//   EntryOfCatchment      the entry time and intensity alone (the dialogue asks for the area after)
//   AddPeakFlow           the flow from the area, after EntryOfCatchment
//   FlowOfCatchment       the whole calculation: both
#pragma once

#include <optional>

#include "catchment/entry_time.h"
#include "rainfall/rainfall_constants.h"

struct CatchmentData {
  double D = 0;             // length of the runoff path, m
  double S = 0;             // its slope, %
  double C = 0;             // runoff coefficient
  std::optional<double> H;  // largest difference of level along the path, m (California)
  double area = 0;          // m2
};

enum class CatchmentOutcome {
  kComputed,
  kConstantANotPositive,  // the rainfall equation has no intensity: A <= 0
  kDurationNotPositive,   // t + C <= 0 in the rainfall equation for t = Ti / 60
  kBeyondRange,           // a value beyond the range of the real numbers
};

struct CatchmentFlow {
  CatchmentOutcome outcome = CatchmentOutcome::kComputed;
  EntryTimeFormula formula = EntryTimeFormula::kFaa;
  double TiFormula = 0;  // entry time as the formula gives it, min
  double Ti = 0;         // entry time, at least 5 minutes, min
  double i = 0;          // intensity of the rainfall for Ti, mm/h
  double Qls = 0;        // peak flow, l/s
  double Qm3 = 0;        // peak flow, m3/s
};

// The formula, the entry time and the intensity; the area is not used and the flows stay 0. The
// formula's domain is the caller's (D >= 0 and S > 0 for the FAA formula, D > 0 and H > 0 for
// California, H given).
CatchmentFlow EntryOfCatchment(const CatchmentData& data, const RainfallConstants& constants);

// The peak flow for the data's area added to what EntryOfCatchment gave for the same data; an
// entry without an intensity is given back as it is.
CatchmentFlow AddPeakFlow(CatchmentFlow entry, const CatchmentData& data);

// The whole calculation; the values are meaningful up to the step the outcome names.
CatchmentFlow FlowOfCatchment(const CatchmentData& data, const RainfallConstants& constants);

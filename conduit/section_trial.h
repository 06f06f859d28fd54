// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The trial of a cross-section, one shape for every section: the first velocity estimate from
// the section's constant, the passes of IterateVelocity through the section's geometry, the
// values of the last pass, the values the section derives from them, the flow time, and the
// check that every value the trial shows is a finite real. Pure; no console.
//
//   TrialResults      what every trial gives; a section's results add their own values
//   ShownValue        a value a trial shows after the velocity tables, with its label and field
//   FlowTime          Te = L / (60 * Vm)
//   ShowsOnlyFinite   the velocity and every value shown are finite reals
//   RunSectionTrial   the trial of a section from its constant, its pass and what it derives
#pragma once

#include <span>
#include <string_view>
#include <type_traits>

#include "conduit/velocity_iteration.h"

// The values of every trial. A section's results are a struct derived from it with the values
// of its own geometry (struct RectangularResults : TrialResults { ... }).
struct TrialResults {
  TrialOutcome outcome = TrialOutcome::kOutOfRange;
  int passes = 0;
  double V0 = 0;  // initial velocity estimate, m/s
  double Vm = 0;  // Manning velocity of the last pass, m/s
  double Te = 0;  // flow time along the reach, min
};

// A line of a trial's results: label, the value fixed-point in width columns with decimals
// decimals, unit. A section lists its lines once, in the order shown; the list serves both the
// screen and the check that what is shown is finite.
template <typename Results>
struct ShownValue {
  std::string_view label;
  double Results::*value;
  int width;
  int decimals;
  std::string_view unit;
};

// Flow time along the reach Te = L / (60 * Vm), min.
inline double FlowTime(double L, double Vm) { return L / (60 * Vm); }

// True when the velocity and every value shown are finite reals.
template <typename Results>
bool ShowsOnlyFinite(const Results& trial,
                     std::type_identity_t<std::span<const ShownValue<Results>>> shown) {
  if (!AllFinite(trial.Vm)) return false;
  for (const ShownValue<Results>& line : shown) {
    if (!AllFinite(trial.*line.value)) return false;
  }
  return true;
}

// The trial for the slope S (m/m), Manning's n, reach length L (m) and flow Q (m3/s): the
// estimate V0 = k * n^-0.75 * Q^0.25 * S^0.375 with the section's constant k, the passes
// pass(V) -> Results (the values of one pass from the estimate V, its Vm among them) until they
// settle, the values of the last pass, derive(results) for the values that follow from them,
// and Te. The outcome is kSettled only when the passes settled and every value shown is
// finite; the values are meaningful only then. swingsForever(V), when given, may prove early
// that the passes never settle (see IterateVelocity).
template <typename Results, typename Pass, typename Derive, typename Proof = NoProofOfSwing>
Results RunSectionTrial(double k, double n, double L, double Q, double S, Pass pass, Derive derive,
                        std::span<const ShownValue<Results>> shown, Proof swingsForever = {}) {
  const double V0 = InitialVelocityEstimate(k, n, Q, S);
  const VelocityIteration<Results> iteration = IterateVelocity<Results>(V0, pass, swingsForever);
  Results trial = iteration.last;
  trial.outcome = iteration.outcome;
  trial.passes = iteration.passes;
  trial.V0 = V0;
  derive(trial);
  trial.Te = FlowTime(L, trial.Vm);
  if (trial.outcome == TrialOutcome::kSettled && !ShowsOnlyFinite(trial, shown)) {
    trial.outcome = TrialOutcome::kOutOfRange;
  }
  return trial;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Manning's velocity by successive approximation, the scheme of every section's trial: an
// initial estimate V, then passes (the section's geometry from V, Manning's velocity Vm from it,
// dV = |Vm - V|, V = (Vm + V) / 2) until a pass ends with dV < 0.00001 m/s. The results of a
// trial are the values of its last pass.
#pragma once

#include <cmath>

// m/s, absolute (not relative to V): a pass with dV below it is the last. The pass counts and
// the printed digits depend on it being absolute.
inline constexpr double kVelocityTolerance = 0.00001;
inline constexpr int kPassLimit = 100000;  // a trial that needs more passes fails

enum class TrialOutcome {
  kSettled,     // a pass ended with dV < kVelocityTolerance
  kUnsettled,   // kPassLimit passes without that
  kOutOfRange,  // a value of the trial is not a finite real
};

// Initial velocity estimate V = k * n^-0.75 * Q^0.25 * S^0.375 (m/s).
double InitialVelocityEstimate(double k, double n, double Q, double S);

// Manning's velocity Vm = Rh^(2/3) * S^(1/2) / n (m/s).
double ManningVelocity(double Rh, double S, double n);

template <typename PassValues>
struct VelocityIteration {
  PassValues last{};  // the values of the last pass, its Vm among them
  int passes = 0;
  TrialOutcome outcome = TrialOutcome::kOutOfRange;
};

// Runs pass(V) -> PassValues (with a member Vm) from the estimate V until the stop test is met,
// the pass limit is reached or Vm is not finite.
template <typename PassValues, typename Pass>
VelocityIteration<PassValues> IterateVelocity(double V, Pass pass) {
  VelocityIteration<PassValues> iteration;
  if (!std::isfinite(V)) return iteration;
  for (;;) {
    iteration.last = pass(V);
    ++iteration.passes;
    const double Vm = iteration.last.Vm;
    if (!std::isfinite(Vm)) {
      iteration.outcome = TrialOutcome::kOutOfRange;
      return iteration;
    }
    const double dV = std::fabs(Vm - V);  // change of the estimate in this pass, m/s
    V = (Vm + V) / 2;
    if (dV < kVelocityTolerance) {
      iteration.outcome = TrialOutcome::kSettled;
      return iteration;
    }
    if (iteration.passes >= kPassLimit) {
      iteration.outcome = TrialOutcome::kUnsettled;
      return iteration;
    }
  }
}

// True when every value is a finite real.
template <typename... Values>
bool AllFinite(Values... values) {
  return (std::isfinite(values) && ...);
}

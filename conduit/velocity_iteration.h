// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Manning's velocity by successive approximation, the scheme of every section's trial: an
// initial estimate V, then passes (the section's geometry from V, Manning's velocity Vm from it,
// dV = |Vm - V|, V = (Vm + V) / 2) until a pass ends with dV < 0.00001 m/s. The results of a
// trial are the values of its last pass.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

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

// The logarithms of Manning's velocity that depend on the reach alone, taken once for all the
// passes of a trial: the same values, and so the same velocity, as ManningVelocity(Rh, S, n).
struct ManningTerms {
  double halfLogS = 0;  // 0.5 ln S
  double logn = 0;      // ln n
};
ManningTerms ManningTermsOf(double S, double n);
double ManningVelocity(double Rh, const ManningTerms& terms);

template <typename PassValues>
struct VelocityIteration {
  PassValues last{};  // the values of the last pass, its Vm among them
  int passes = 0;
  TrialOutcome outcome = TrialOutcome::kOutOfRange;
};

// No proof that the passes swing for ever: every trial that never repeats an estimate runs to
// the pass limit.
struct NoProofOfSwing {
  bool operator()(double) const { return false; }
};

// The first pass count at which IterateVelocity asks for a proof that the passes swing for
// ever, and again at every doubling of it: a trial that settles within 15 passes (almost all of
// them) never pays for it.
inline constexpr int kFirstProofOfSwing = 16;

// Runs pass(V) -> PassValues (with a member Vm) from the estimate V until the stop test is met,
// the pass limit is reached or Vm is not finite. Each pass must be a function of V alone.
//
// A trial whose estimate comes back to a value it had before can never settle: the passes
// repeat from there on with the same dV, none below the tolerance, and the same finite Vm.
// Brent's cycle detection keeps one earlier estimate, taken again whenever the pass count
// reaches a power of two, and compares every new estimate with it bit for bit: a repeat is
// seen within about twice the passes that lead into it and its period. The passes still to
// run are then skipped in whole periods and the few left run, so that the trial ends at the
// pass limit with the values of its last pass exactly as if every pass had run.
//
// swingsForever(V), asked at kFirstProofOfSwing passes and at every doubling while no repeat
// is seen, may prove that from the estimate V no pass settles or leaves the real numbers: the
// trial then ends at once as at the pass limit, its values those of the last pass run (the
// values of an unsettled trial are never shown).
template <typename PassValues, typename Pass, typename Proof = NoProofOfSwing>
VelocityIteration<PassValues> IterateVelocity(double V, Pass pass, Proof swingsForever = {}) {
  VelocityIteration<PassValues> iteration;
  if (!std::isfinite(V)) return iteration;
  std::uint64_t kept = std::bit_cast<std::uint64_t>(V);  // an earlier estimate, bit for bit
  int keptAt = 0;                                        // the passes that led to it
  bool repeating = false;                                // a repeat was seen and skipped
  int nextProof = kFirstProofOfSwing;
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
    if (!repeating) {
      const auto bits = std::bit_cast<std::uint64_t>(V);
      if (bits == kept) {
        const int period = iteration.passes - keptAt;
        iteration.passes += (kPassLimit - iteration.passes) / period * period;
        repeating = true;
      } else if (std::has_single_bit(static_cast<unsigned>(iteration.passes))) {
        kept = bits;
        keptAt = iteration.passes;
      }
    }
    if (iteration.passes >= kPassLimit) {
      iteration.outcome = TrialOutcome::kUnsettled;
      return iteration;
    }
    if (!repeating && iteration.passes == nextProof) {
      if (swingsForever(V)) {
        iteration.passes = kPassLimit;
        iteration.outcome = TrialOutcome::kUnsettled;
        return iteration;
      }
      nextProof *= 2;
    }
  }
}

// True when every value is a finite real.
template <typename... Values>
bool AllFinite(Values... values) {
  return (std::isfinite(values) && ...);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/rectangular_ditch.h"

#include "conduit/ditch_height.h"

namespace {

// Constant of the first velocity estimate, m/s at n = Q = S = 1 (the trapezoid's is 0.61). Kept
// as written: the number of passes and so the last digits depend on it. Manning gives exactly
// 8^-0.25 = 0.595 for a rectangle twice as wide as deep.
constexpr double kFirstEstimate = 0.58;

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
RectangularResults RunRectangularPass(const ManningTerms& manning, double Q, double b, double V) {
  RectangularResults pass;
  // wetted area Aw = Q / V, m2
  const double Aw = Q / V;
  // water depth h = Aw / b, m
  pass.h = Aw / b;
  // hydraulic radius Rh = b * h / (2 * h + b), m
  pass.Rh = (b * pass.h) / (2 * pass.h + b);
  pass.Vm = ManningVelocity(pass.Rh, manning);
  return pass;
}

}  // namespace

RectangularResults RectangularTrial(double n, double L, double Q, double b, double S) {
  return RunSectionTrial<RectangularResults>(
      kFirstEstimate, n, L, Q, S,
      [&, manning = ManningTermsOf(S, n)](double V) {
        return RunRectangularPass(manning, Q, b, V);
      },
      DeriveDitchHeight<RectangularResults>, kRectangularShownValues);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/trapezoidal_ditch.h"

#include <cmath>

#include "conduit/ditch_height.h"

namespace {

// Constant of the first velocity estimate, m/s at n = Q = S = 1 (the rectangle's is 0.58). Kept
// as written: the number of passes and so the last digits depend on it. Manning gives exactly
// (4 * sqrt(3))^-0.25 = 0.616 for the half hexagon (walls at 60 degrees as long as the bottom).
constexpr double kFirstEstimate = 0.61;

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
TrapezoidalResults RunTrapezoidalPass(const ManningTerms& manning, double Q, double b, double z,
                                      double V) {
  TrapezoidalResults pass;
  // wetted area Aw = Q / V, m2
  const double Aw = Q / V;
  // run of one wall at the water depth, the positive root of x^2 + b * x - z * Aw = 0, m
  // (squares as plain products here and below)
  const double x = (-1 * b + std::sqrt(b * b + 4 * Aw * z)) / 2;
  // water depth h = x / z, m
  pass.h = x / z;
  // larger base Bm = 2 * x + b, m
  pass.Bm = 2 * x + b;
  // wetted length of one wall w = sqrt(x^2 + h^2), m
  const double w = std::sqrt(x * x + pass.h * pass.h);
  // wetted perimeter Pw = 2 * w + b, m
  const double Pw = 2 * w + b;
  // hydraulic radius Rh = ((b + Bm) * h / 2) / Pw, m
  pass.Rh = ((b + pass.Bm) * pass.h * 0.5) / Pw;
  pass.Vm = ManningVelocity(pass.Rh, manning);
  return pass;
}

}  // namespace

TrapezoidalResults TrapezoidalTrial(double n, double L, double Q, double b, double S, double z) {
  return RunSectionTrial<TrapezoidalResults>(
      kFirstEstimate, n, L, Q, S,
      [&, manning = ManningTermsOf(S, n)](double V) {
        return RunTrapezoidalPass(manning, Q, b, z, V);
      },
      DeriveDitchHeight<TrapezoidalResults>, kTrapezoidalShownValues);
}

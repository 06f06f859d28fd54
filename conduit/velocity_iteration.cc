// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/velocity_iteration.h"

#include <cmath>

double InitialVelocityEstimate(double k, double n, double Q, double S) {
  // V = k * n^-0.75 * Q^0.25 * S^0.375, m/s, as exp of logs: order kept for the printed digits
  return std::exp(((std::log(k) - 0.75 * std::log(n)) + 0.25 * std::log(Q)) + 0.375 * std::log(S));
}

double ManningVelocity(double Rh, double S, double n) {
  return ManningVelocity(Rh, ManningTermsOf(S, n));
}

ManningTerms ManningTermsOf(double S, double n) { return {0.5 * std::log(S), std::log(n)}; }

double ManningVelocity(double Rh, const ManningTerms& terms) {
  // Manning: Vm = Rh^(2/3) * S^(1/2) / n, m/s, as exp of logs: order kept for the printed digits
  return std::exp((2 * std::log(Rh) / 3 + terms.halfLogS) - terms.logn);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/adjusted_flow.h"

AdjustedFlow AdjustFlow(const Contributions& contributions) {
  const auto& [Nc, Q, I, t] = contributions;
  AdjustedFlow adjusted;
  // critical contribution: the largest concentration time, the first of equal ones
  adjusted.k = 0;
  adjusted.Ti = t[0];
  for (int j = 1; j < Nc; ++j) {
    if (t[j] > adjusted.Ti) {
      adjusted.Ti = t[j];
      adjusted.k = j;
    }
  }
  const int k = adjusted.k;
  // each other flow scaled by the intensity ratio I[k] / I[j], m3/s: Q[j] / I[j] summed in the
  // order typed and multiplied by I[k] once, the order kept for the printed digits
  double sum = 0;
  for (int j = 0; j < Nc; ++j) {
    if (j != k) sum = Q[j] / I[j] + sum;
  }
  adjusted.Q = sum * I[k] + Q[k];
  // in litres per second
  adjusted.Qls = 1000 * adjusted.Q;
  return adjusted;
}

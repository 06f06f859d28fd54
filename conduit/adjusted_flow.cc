// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/adjusted_flow.h"

AdjustedFlow AdjustFlow(std::span<const Contribution> contributions) {
  const int Nc = static_cast<int>(contributions.size());
  AdjustedFlow adjusted;
  // critical contribution: the largest concentration time, the first of equal ones
  adjusted.k = 0;
  adjusted.Ti = contributions[0].t;
  for (int j = 1; j < Nc; ++j) {
    if (contributions[j].t > adjusted.Ti) {
      adjusted.Ti = contributions[j].t;
      adjusted.k = j;
    }
  }
  const Contribution& critical = contributions[adjusted.k];
  // each other flow scaled by the intensity ratio I[k] / I[j], m3/s: Q[j] / I[j] summed in the
  // order given and multiplied by I[k] once, the order kept for the printed digits
  double sum = 0;
  for (int j = 0; j < Nc; ++j) {
    if (j != adjusted.k) sum = contributions[j].Q / contributions[j].I + sum;
  }
  adjusted.Q = sum * critical.I + critical.Q;
  // in litres per second
  adjusted.Qls = 1000 * adjusted.Q;
  return adjusted;
}

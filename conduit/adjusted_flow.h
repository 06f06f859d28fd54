// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contributions (catchments or upstream reaches) meeting at a reach, combined into the
// design flow of the reach. Pure; no console.
//
//   Contribution    flow, intensity and concentration time of one
//   AdjustedFlow    the critical contribution, its time, the adjusted flow
//   AdjustFlow      the junction formula over any number of contributions
#pragma once

#include <span>

// The most contributions option 3 takes at its prompt (the calculation itself has no limit).
inline constexpr int kMaxContributions = 10;

struct Contribution {
  double Q = 0;  // flow, m3/s
  double I = 0;  // rainfall intensity, mm/h
  double t = 0;  // concentration time, min
};

struct AdjustedFlow {
  int k = 0;       // the critical contribution (largest time, the first of a tie), 0-based
  double Ti = 0;   // its time: the time at the upstream end of the reach, min
  double Q = 0;    // adjusted flow, m3/s
  double Qls = 0;  // adjusted flow, l/s
};

// Critical contribution and adjusted flow Q = (sum of Q[j] / I[j], j other than k) * I[k] + Q[k].
// Needs at least one contribution and I[j] != 0 for j other than k.
AdjustedFlow AdjustFlow(std::span<const Contribution> contributions);

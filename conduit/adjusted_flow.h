// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Up to 10 contributions (catchments or upstream reaches) meeting at a reach, combined into the
// design flow of the reach.
#pragma once

#include <array>

inline constexpr int kMaxContributions = 10;

// Contribution j (0-based here, numbered j + 1 on the screen): flow Q (m3/s), rainfall
// intensity I (mm/h) and concentration time t (min).
struct Contributions {
  int Nc = 0;
  std::array<double, kMaxContributions> Q{};
  std::array<double, kMaxContributions> I{};
  std::array<double, kMaxContributions> t{};
};

struct AdjustedFlow {
  int k = 0;      // the critical contribution (largest time, the first typed of a tie), 0-based
  double Ti = 0;  // its time: the time at the upstream end of the reach, min
  double Q = 0;   // adjusted flow, m3/s
  double Qls = 0; // adjusted flow, l/s
};

// Critical contribution and adjusted flow Q = (sum of Q[j] / I[j], j other than k) * I[k] + Q[k].
// Needs 1 <= Nc <= kMaxContributions and I[j] != 0 for j other than k.
AdjustedFlow AdjustFlow(const Contributions& contributions);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the Gumbel frequency-factor table GUMBEL.TXT to standard output: one line per series
// length N = 10..60, the factors K for T = 5, 10, 15, 20, 25, 50 and 100 years, 3 decimals.
//
//   K = (yT - yN) / sN
//   yT = -ln(-ln(1 - 1/T))          reduced variate of the return period T (years)
//   yN, sN                          mean and standard deviation (divisor N) of the reduced
//                                   variates -ln(-ln(m / (N + 1))), m = 1..N
#include <cmath>
#include <cstdio>

namespace {

constexpr int kReturnPeriods[] = {5, 10, 15, 20, 25, 50, 100};

double ReducedVariate(double probability) { return -std::log(-std::log(probability)); }

double FrequencyFactor(int N, int T) {
  double sum = 0;
  for (int m = 1; m <= N; ++m) sum += ReducedVariate(static_cast<double>(m) / (N + 1));
  const double yN = sum / N;
  double sq = 0;
  for (int m = 1; m <= N; ++m) {
    const double y = ReducedVariate(static_cast<double>(m) / (N + 1));
    sq += (y - yN) * (y - yN);
  }
  const double sN = std::sqrt(sq / N);
  const double yT = ReducedVariate(1.0 - 1.0 / T);
  return (yT - yN) / sN;
}

}  // namespace

int main() {
  for (int N = 10; N <= 60; ++N) {
    const char* separator = "";
    for (int T : kReturnPeriods) {
      std::printf("%s%.3f", separator, FrequencyFactor(N, T));
      separator = " ";
    }
    std::printf("\n");
  }
  return 0;
}

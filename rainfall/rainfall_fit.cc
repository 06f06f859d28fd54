// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_fit.h"

#include <cmath>

double ComputeMean(const double x[], int N) {
  // summed in the order typed: order kept for the printed digits
  double sum = x[0];
  for (int k = 1; k < N; ++k) sum = sum + x[k];
  return sum / N;
}

double ComputeStandardDeviation(const double x[], int N, double mean) {
  // sq = (x[k] - mean)^2 + sq in the order typed: order kept for the printed digits
  double sq = (x[0] - mean) * (x[0] - mean);
  for (int k = 1; k < N; ++k) sq = (x[k] - mean) * (x[k] - mean) + sq;
  return std::sqrt(sq / (N - 1));
}

double ComputeProbableMaximumPrecipitation(double K, double s, double mean) {
  // 1.1 turns the depth of one rain day (the gauge's daily reading) into that of 24 hours
  return ((K * s) + mean) * 1.1;
}

// The depth of 6 minutes (mm) times 10 is its intensity in mm/h (60 / 6 = 10).
double ComputeSixMinuteIntensity(double Pmax, double p6) { return ((0.01 * Pmax) * p6) * 10; }

double ComputeOneHourIntensity(double Pmax, double p1) { return (0.01 * Pmax) * p1; }

double ComputeDailyIntensity(double Pmax) { return Pmax / 24; }

// ln(x) / ln(10), not std::log10: order kept for the printed digits.
double DecimalLogarithm(double x) { return std::log(x) / std::log(10.0); }

double ModelRatio(double C) {
  // t = 0.1, 1 and 24 hours: 6 minutes, 1 hour, 24 hours
  return std::log((C + 0.1) / (C + 1)) / std::log((C + 1) / (C + 24));
}

FitOfC FitC(double lg6, double lg1, double lg24) {
  FitOfC fit;
  fit.R = (lg6 - lg1) / (lg1 - lg24);
  if (!std::isfinite(fit.R)) return fit;
  const double R = fit.R;
  double C = kStartOfC;
  double F = ModelRatio(C);
  double diff;
  // C moves by repeated addition or subtraction to the running value, never as 1 - steps * step:
  // order kept for the printed digits (C keeps the rounding of every step).
  if (R > F) {
    // C falls.
    diff = R - F;
    while (diff > kFitTolerance) {
      if (fit.steps == kMaxFallingSteps) return fit;
      C = C - kStepOfC;
      F = ModelRatio(C);
      diff = R - F;
      ++fit.steps;
    }
  } else {
    // C rises; F stays above its limit 0.9 / 23, so a ratio at or below it is never met.
    if (R <= 0.9 / 23) return fit;
    diff = F - R;
    while (diff > kFitTolerance) {
      if (fit.steps == kMaxRisingSteps) return fit;
      C = C + kStepOfC;
      F = ModelRatio(C);
      diff = F - R;
      ++fit.steps;
    }
  }
  fit.fitted = true;
  fit.C = C;
  fit.diff = diff;
  return fit;
}

double ComputeB(double i6, double i1, double C) {
  // ln of the two ratios, not differences of logs: order kept for the printed digits
  return std::log(i6 / i1) / std::log((C + 0.1) / (C + 1));
}

double ComputeA(double i6, double B, double C) {
  // i6 / (C + 0.1)^B as exp of a difference of logs: order kept for the printed digits
  return std::exp(std::log(i6) - B * std::log(C + 0.1));
}

RainfallEquationFit FitRainfallEquation(double i6, double i1, double i24) {
  RainfallEquationFit result;
  if (!std::isfinite(i6) || !std::isfinite(i1) || !std::isfinite(i24)) {
    result.outcome = EquationFit::kOutOfRange;
    return result;
  }
  if (!(i6 > 0 && i1 > 0 && i24 > 0)) {
    result.outcome = EquationFit::kIntensityNotPositive;
    return result;
  }
  const double lg6 = DecimalLogarithm(i6);
  const double lg1 = DecimalLogarithm(i1);
  const double lg24 = DecimalLogarithm(i24);
  if (i1 == i24 || lg1 == lg24) {
    result.outcome = EquationFit::kEqualIntensities;
    return result;
  }
  result.fit = FitC(lg6, lg1, lg24);
  if (!result.fit.fitted) {
    result.outcome = EquationFit::kRatioOutOfRange;
    return result;
  }
  const double C = result.fit.C;
  const double B = ComputeB(i6, i1, C);
  const double A = ComputeA(i6, B, C);
  if (!std::isfinite(B) || !std::isfinite(A)) {
    result.outcome = EquationFit::kOutOfRange;
    return result;
  }
  result.constants = RainfallConstants{A, B, C};
  return result;
}

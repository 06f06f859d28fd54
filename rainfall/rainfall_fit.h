// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculations of the rainfall equation i = A * (t + C)^B (i in mm/h, t in hours) from a
// rain gauge's yearly maximum daily depths, by Gumbel's frequency-factor method.
//
//   Series       ComputeMean, ComputeStandardDeviation
//   Depth        ComputeProbableMaximumPrecipitation
//   Intensities  ComputeSixMinuteIntensity, ComputeOneHourIntensity, ComputeDailyIntensity,
//                DecimalLogarithm
//   Fit of C     ModelRatio, kStepOfC, kFitTolerance, kMaxFallingSteps, kMaxRisingSteps, FitC
//   Constants    ComputeB, ComputeA, FitRainfallEquation
#pragma once

#include "rainfall/rainfall_constants.h"

// Arithmetic mean of x[0..N-1] (mm), summed in the order of the series.
double ComputeMean(const double x[], int N);

// Standard deviation of x[0..N-1] (mm), divisor N - 1; N >= 2.
double ComputeStandardDeviation(const double x[], int N, double mean);

// Pmax = ((K * s) + mean) * 1.1: probable maximum 24-hour precipitation (mm).
double ComputeProbableMaximumPrecipitation(double K, double s, double mean);

// i6 = ((0.01 * Pmax) * p6) * 10 (mm/h), p6 the percent of the 24-hour depth in 6 minutes.
double ComputeSixMinuteIntensity(double Pmax, double p6);
// i1 = (0.01 * Pmax) * p1 (mm/h), p1 the percent of the 24-hour depth in 1 hour.
double ComputeOneHourIntensity(double Pmax, double p1);
// i24 = Pmax / 24 (mm/h).
double ComputeDailyIntensity(double Pmax);

// ln(x) / ln(10).
double DecimalLogarithm(double x);

// F(C) = ln((C + 0.1) / (C + 1)) / ln((C + 1) / (C + 24)): the ratio (lg6 - lg1) / (lg1 - lg24)
// of intensities lying on the equation at t = 0.1, 1 and 24 hours. Falls as C grows, from
// very large values above C = -0.1 towards 0.9 / 23.
double ModelRatio(double C);

// The walk of C from kStartOfC by steps of kStepOfC until F(C) comes within kFitTolerance of
// the observed ratio R = (lg6 - lg1) / (lg1 - lg24) or passes it.
inline constexpr double kStartOfC = 1;             // hours
inline constexpr double kStepOfC = 0.0001;         // hours, added to or taken from the running C
inline constexpr double kFitTolerance = 0.000001;  // on the signed difference of R and F

struct FitOfC {
  bool fitted = false;  // false: R lies where the walk would never end or reach C = -0.1
  double R = 0;
  double C = kStartOfC;
  double diff = 0;  // the signed difference that ended the walk
  long steps = 0;
};

// The bounds of the walk: ln(C + 0.1) needs C above -0.1; beyond C = 10000 hours F differs from
// its limit 0.9 / 23 by less than 0.00005 and the walk is given up.
inline constexpr double kLowestC = -0.1;    // hours, never reached
inline constexpr double kHighestC = 10000;  // hours

// The number of whole steps of C in a span of hours (the span a multiple of the step).
constexpr long StepsOfC(double span) { return static_cast<long>(span / kStepOfC + 0.5); }

// Steps of the falling walk before C would reach kLowestC: 10999, C = -0.0999 after the last.
inline constexpr long kMaxFallingSteps = StepsOfC(kStartOfC - kLowestC) - 1;
// Steps of the rising walk before C would pass kHighestC: 99,990,000.
inline constexpr long kMaxRisingSteps = StepsOfC(kHighestC - kStartOfC);

FitOfC FitC(double lg6, double lg1, double lg24);

// B = ln(i6 / i1) / ln((C + 0.1) / (C + 1)).
double ComputeB(double i6, double i1, double C);
// A = exp(ln(i6) - B * ln(C + 0.1)).
double ComputeA(double i6, double B, double C);

enum class EquationFit {
  kFitted,
  kIntensityNotPositive,  // i6, i1 or i24 zero or negative
  kEqualIntensities,      // i1 equal to i24: the observed ratio has no value
  kRatioOutOfRange,       // the walk of C would never end or would reach C = -0.1
  kOutOfRange,            // a value beyond the range of the reals
};

struct RainfallEquationFit {
  EquationFit outcome = EquationFit::kFitted;
  RainfallConstants constants;  // valid when outcome is kFitted
  FitOfC fit;
};

// The fit of C, then B and A, from the three intensities (mm/h), with every domain checked
// before it is needed: nothing here yields a NaN or an infinity.
RainfallEquationFit FitRainfallEquation(double i6, double i1, double i24);

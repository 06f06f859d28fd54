// The calculations of the rainfall equation i = A * (t + C)^B (i in mm/h, t in hours) from a
// rain gauge's yearly maximum daily depths, by Gumbel's frequency-factor method.
//
//   Series       ComputeMean, ComputeStandardDeviation
//   Depth        ComputeProbableMaximumPrecipitation
//   Intensities  ComputeSixMinuteIntensity, ComputeOneHourIntensity, ComputeDailyIntensity,
//                DecimalLogarithm
//   Fit          ModelRatio, FitC, ComputeB, ComputeA, FitRainfallEquation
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

// The walk of C from 1 by steps of 0.0001 until F(C) comes within 0.000001 of the observed
// ratio R = (lg6 - lg1) / (lg1 - lg24) or passes it.
struct FitOfC {
  bool fitted = false;  // false: R lies where the walk would never end or reach C = -0.1
  double R = 0;
  double C = 1;
  double diff = 0;      // the signed difference that ended the walk
  long steps = 0;
};

// Steps of the falling walk before C would reach -0.1 (C = -0.0999 after the last one).
inline constexpr long kMaxFallingSteps = 10999;
// Steps of the rising walk before C would pass 10000 hours; beyond, F differs from its limit
// 0.9 / 23 by less than 0.00005 and the walk is given up.
inline constexpr long kMaxRisingSteps = 99990000;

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

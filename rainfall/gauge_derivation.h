// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rainfall equation from one rain gauge, apart from its screens: the yearly maxima, the
// zone and the return period with the values the tables give for them in; the statistics of
// the series, the probable maximum depth, the three intensities and the fitted A, B and C out.
// Pure; no console.
//
//   GaugeRecord           the yearly maxima as typed, the zone, the return period
//   TableValues           K, p1 and p6 as the tables give them
//   DerivationOutcome     derived, or why no equation follows
//   RainfallDerivation    every value of the derivation
//   StatisticsOf          mean and standard deviation of the series
//   DeriveFromGauge       the whole derivation
//   DeriveStatistics,     its steps, for a dialogue that shows each value before it asks for
//   DeriveDepth,          the next
//   DeriveEquation
#pragma once

#include <span>
#include <vector>

#include "rainfall/rainfall_constants.h"
#include "rainfall/rainfall_fit.h"

struct GaugeRecord {
  std::vector<double> x;  // yearly maximum daily depths, mm, in the order typed
  char zone = 'A';        // rain zone of the city, A to H
  int T = 0;              // return period, years
};

struct TableValues {
  double K = 0;   // Gumbel frequency factor for N and T
  double p1 = 0;  // percent of the 24-hour depth in 1 hour, for the zone and T
  double p6 = 0;  // percent of the 24-hour depth in 6 minutes, for the zone and T
};

enum class DerivationOutcome {
  kDerived,
  kSeriesOutOfRange,      // the mean or the deviation is not a finite real
  kValuesOutOfRange,      // the depth or a value of the fit is not a finite real
  kIntensityNotPositive,  // i6, i1 or i24 zero or negative
  kEqualIntensities,      // i1 equal to i24
  kRatioOutOfRange,       // the walk of C would never end or would reach C = -0.1
};

struct SeriesStatistics {
  double mean = 0;  // mm
  double s = 0;     // standard deviation, mm
};

struct RainfallDerivation {
  DerivationOutcome outcome = DerivationOutcome::kDerived;
  GaugeRecord gauge;
  TableValues table;
  SeriesStatistics statistics;
  double Pmax = 0;          // probable maximum 24-hour depth, mm
  double i6 = 0;            // intensity for 6 minutes, mm/h
  double i1 = 0;            // for 1 hour, mm/h
  double i24 = 0;           // for 24 hours, mm/h
  RainfallEquationFit fit;  // A, B and C when derived, with the walk of C
};

SeriesStatistics StatisticsOf(std::span<const double> x);

// Every value up to the step the outcome names.
RainfallDerivation DeriveFromGauge(const GaugeRecord& gauge, const TableValues& table);

// The steps of DeriveFromGauge, in its order: each takes the derivation on from where the step
// before left it, and the first two give false when the derivation ends there (its outcome set).
// The statistics of gauge.x.
bool DeriveStatistics(RainfallDerivation& derivation);
// Pmax from the statistics and table.K.
bool DeriveDepth(RainfallDerivation& derivation);
// The three intensities from Pmax, table.p1 and table.p6, the fit of A, B and C, and the outcome.
void DeriveEquation(RainfallDerivation& derivation);

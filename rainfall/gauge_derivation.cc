// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/gauge_derivation.h"

#include <cmath>

namespace {

// Takes a gauge's yearly maxima and table values to a fitted equation by three steps that share
// one RainfallDerivation, each reading what the one before stored. The first two stop the chain at
// a value that is not finite; the last turns the result of the fit into the outcome.
DerivationOutcome OutcomeOf(EquationFit fit) {
  switch (fit) {
    case EquationFit::kFitted: return DerivationOutcome::kDerived;
    case EquationFit::kIntensityNotPositive: return DerivationOutcome::kIntensityNotPositive;
    case EquationFit::kEqualIntensities: return DerivationOutcome::kEqualIntensities;
    case EquationFit::kRatioOutOfRange: return DerivationOutcome::kRatioOutOfRange;
    case EquationFit::kOutOfRange: break;
  }
  return DerivationOutcome::kValuesOutOfRange;
}

}  // namespace

SeriesStatistics StatisticsOf(std::span<const double> x) {
  const int N = static_cast<int>(x.size());
  SeriesStatistics statistics;
  statistics.mean = ComputeMean(x.data(), N);
  statistics.s = ComputeStandardDeviation(x.data(), N, statistics.mean);
  return statistics;
}

RainfallDerivation DeriveFromGauge(const GaugeRecord& gauge, const TableValues& table) {
  RainfallDerivation derivation;
  derivation.gauge = gauge;
  derivation.table = table;
  // The && keeps a later step from running on unusable values; the fields it would have filled
  // keep their zeros.
  if (DeriveStatistics(derivation) && DeriveDepth(derivation)) DeriveEquation(derivation);
  return derivation;
}

bool DeriveStatistics(RainfallDerivation& derivation) {
  derivation.statistics = StatisticsOf(derivation.gauge.x);
  const auto [mean, s] = derivation.statistics;
  // On success the outcome is left alone, still kDerived by default, so it is final only after
  // DeriveEquation.
  if (std::isfinite(mean) && std::isfinite(s)) return true;
  derivation.outcome = DerivationOutcome::kSeriesOutOfRange;
  return false;
}

bool DeriveDepth(RainfallDerivation& derivation) {
  const auto [mean, s] = derivation.statistics;
  // The deviation goes before the mean; both are doubles, so a swap would compile unnoticed.
  derivation.Pmax = ComputeProbableMaximumPrecipitation(derivation.table.K, s, mean);
  if (std::isfinite(derivation.Pmax)) return true;
  derivation.outcome = DerivationOutcome::kValuesOutOfRange;
  return false;
}

// Sets the outcome in every case, so running it after a failed step would overwrite the reason
// that step recorded.
void DeriveEquation(RainfallDerivation& derivation) {
  const TableValues& table = derivation.table;
  derivation.i6 = ComputeSixMinuteIntensity(derivation.Pmax, table.p6);
  derivation.i1 = ComputeOneHourIntensity(derivation.Pmax, table.p1);
  derivation.i24 = ComputeDailyIntensity(derivation.Pmax);
  derivation.fit = FitRainfallEquation(derivation.i6, derivation.i1, derivation.i24);
  derivation.outcome = OutcomeOf(derivation.fit.outcome);
}

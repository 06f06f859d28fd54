// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/ditch_regime.h"

#include <cmath>

namespace {

// Width of the surface and wetted area at depth y of a ditch with base b and side slope z.
double SurfaceWidth(double b, double z, double y) { return b + 2 * z * y; }
double WettedArea(double b, double z, double y) { return (b + z * y) * y; }

// The depth at which Q^2 T / (g A^3) = 1: found by halving, since the left side falls as the
// depth grows. 200 halvings take any bracket to the resolution of the reals.
double CriticalDepth(double b, double z, double Q) {
  const auto excess = [&](double y) {
    const double A = WettedArea(b, z, y);
    return Q * Q * SurfaceWidth(b, z, y) / (kGravity * A * A * A) - 1;
  };
  double low = 0;
  double high = 1;  // m
  while (excess(high) > 0) high *= 2;
  for (int k = 0; k < 200 && high - low > 0; ++k) {
    const double middle = (low + high) / 2;
    if (middle <= low || middle >= high) break;
    (excess(middle) > 0 ? low : high) = middle;
  }
  return (low + high) / 2;
}

}  // namespace

std::optional<DitchRegime> RegimeOfDitch(const ReachTrial& trial, double Q) {
  if (trial.section == SectionKind::kCircularGallery || !trial.HasValues()) return std::nullopt;
  const double b = trial.dimension;
  const double z = trial.section == SectionKind::kTrapezoidalDitch ? trial.z : 0;
  if (!(Q > 0) || !(trial.h > 0) || b < 0 || (b == 0 && z == 0)) return std::nullopt;
  DitchRegime regime;
  regime.Dh = WettedArea(b, z, trial.h) / SurfaceWidth(b, z, trial.h);
  regime.Fr = trial.V / std::sqrt(kGravity * regime.Dh);
  regime.yc = z == 0 ? std::cbrt(Q * Q / (b * b * kGravity)) : CriticalDepth(b, z, Q);
  if (!std::isfinite(regime.Fr) || !std::isfinite(regime.yc)) return std::nullopt;
  return regime;
}

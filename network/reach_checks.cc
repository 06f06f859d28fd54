// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/reach_checks.h"

#include <cmath>

namespace {

constexpr double kLeastVelocity = 0.60;           // m/s, below it the conduit silts up
constexpr double kGreatestGalleryVelocity = 5.0;  // m/s, above it concrete pipe wears
constexpr double kGreatestDitchVelocity = 6.0;    // m/s, lined ditch
constexpr double kGreatestFill = 85;              // % of the diameter, air above the flow
constexpr double kUnstableFroudeLow = 0.8;        // near-critical flow: waves, unstable depth
constexpr double kUnstableFroudeHigh = 1.2;
constexpr double kCriticalFroude = 1;
constexpr double kGravity = 9.81;  // m/s2

// Froude number of a ditch's flow, Fr = V / sqrt(g * Dh), Dh the hydraulic depth (the wetted
// area over the width of the water surface), m.
double FroudeNumber(const ReachTrial& adopted, double Q) {
  const double Dh =
      adopted.section == SectionKind::kRectangularDitch ? adopted.h : (Q / adopted.V) / adopted.Bm;
  return adopted.V / std::sqrt(kGravity * Dh);
}

}  // namespace

std::vector<std::string> DefaultReachChecks(const ReachTrial& adopted, double Q) {
  std::vector<std::string> failed;
  const bool gallery = adopted.section == SectionKind::kCircularGallery;
  if (!(adopted.V >= kLeastVelocity)) failed.push_back("velocidade_minima");
  if (!(adopted.V <= (gallery ? kGreatestGalleryVelocity : kGreatestDitchVelocity))) {
    failed.push_back("velocidade_maxima");
  }
  if (gallery) {
    if (!(adopted.fill <= kGreatestFill)) failed.push_back("enchimento");
  } else {
    const double Fr = FroudeNumber(adopted, Q);
    if (!(Fr <= kCriticalFroude)) failed.push_back("froude_supercritico");
    if (Fr >= kUnstableFroudeLow && Fr <= kUnstableFroudeHigh) failed.push_back("froude_instavel");
  }
  return failed;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/reach_checks.h"

#include "checks/design_checks.h"

// Turns design criteria into the function SizeNetwork calls on each sized reach, which returns the
// names of the criteria not met. Several criteria share a name: the two maximum velocities, and
// the two ends of the unstable Froude range.
std::string_view FailedCheckName(Criterion criterion) {
  switch (criterion) {
    case Criterion::kMinimumVelocity: return "velocidade_minima";
    case Criterion::kMaximumGalleryVelocity:
    case Criterion::kMaximumDitchVelocity: return "velocidade_maxima";
    case Criterion::kMaximumGalleryFill: return "enchimento";
    case Criterion::kCriticalFroude: return "froude_supercritico";
    case Criterion::kUnstableFroudeFrom:
    case Criterion::kUnstableFroudeTo: return "froude_instavel";
    case Criterion::kMaximumRationalArea: return "area_bacia";
  }
  return "";
}

ReachChecks NetworkChecks(const DesignCriteria& criteria) {
  // The criteria are captured by copy because the returned function outlives the argument, which
  // may be a temporary.
  return [criteria](const ReachTrial& adopted, double Q,
                    const std::optional<CatchmentData>& catchment) {
    std::vector<DesignCheck> checks = CheckReachTrial(adopted, Q, criteria).checks;
    // A reach fed only from upstream has no catchment data to check; otherwise those checks follow
    // the section's own.
    if (catchment) {
      for (const DesignCheck& check : CheckCatchment(*catchment, criteria)) checks.push_back(check);
    }
    std::vector<std::string> failed;
    for (const DesignCheck& check : checks) {
      if (!check.met) failed.emplace_back(FailedCheckName(check.criterion));
    }
    return failed;
  };
}

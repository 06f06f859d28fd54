// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/reach_checks.h"

#include "checks/design_checks.h"

std::string_view FailedCheckName(Criterion criterion) {
  if (LiningOf(criterion) >= 0) return "velocidade_maxima";
  switch (criterion) {
    case Criterion::kMinimumVelocity: return "velocidade_minima";
    case Criterion::kMaximumGalleryVelocity:
    case Criterion::kMaximumDitchVelocity: return "velocidade_maxima";
    case Criterion::kMaximumGalleryFill: return "enchimento";
    case Criterion::kCriticalFroude: return "froude_supercritico";
    case Criterion::kUnstableFroudeFrom:
    case Criterion::kUnstableFroudeTo: return "froude_instavel";
    case Criterion::kMaximumRationalArea: return "area_bacia";
    case Criterion::kFullFlowSizing: return "secao_plena";
    case Criterion::kMinimumTimeInSystem:
    case Criterion::kFirstLiningVelocity: break;  // no check; the linings' above
  }
  return "";
}

ReachChecks NetworkChecks(const DesignCriteria& criteria) {
  return [criteria](const NetworkReach& reach, const ReachTrial& adopted, double Q) {
    std::vector<DesignCheck> checks = CheckReachTrial(adopted, Q, criteria, reach.lining).checks;
    if (reach.catchment) {
      for (const DesignCheck& check : CheckCatchment(*reach.catchment, criteria)) {
        checks.push_back(check);
      }
    }
    std::vector<std::string> failed;
    for (const DesignCheck& check : checks) {
      if (!check.met) failed.emplace_back(FailedCheckName(check.criterion));
    }
    return failed;
  };
}

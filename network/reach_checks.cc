// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/reach_checks.h"

#include <stdexcept>
#include <vector>

#include "checks/design_checks.h"

// Judges a sized reach and keeps the criteria it fails as one-byte codes. NetworkChecks builds the
// function that SizeNetwork takes, and each call gathers the unmet checks in a fresh FailedChecks.
// FailedCheckName turns a stored criterion into its name in the table.
void FailedChecks::Add(Criterion criterion) {
  if (count_ == kCapacity) throw std::length_error("more failed checks than a reach has");
  codes_[count_++] = static_cast<std::uint8_t>(criterion);
}

std::string_view FailedCheckName(Criterion criterion) {
  // Comes before the switch, which has no name for a lining's criterion and would let it end as an
  // empty string.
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

// The criteria are captured by copy, so the function may outlive the argument. Its calls share one
// buffer, so they must not overlap.
ReachChecks NetworkChecks(const DesignCriteria& criteria) {
  // checks: one buffer for every reach, so that a large network allocates none per reach
  return [criteria, checks = std::vector<DesignCheck>()](
             const NetworkReach& reach, const ReachTrial& adopted, double Q) mutable {
    FailedChecks failed;
    CheckReachTrialInto(adopted, Q, criteria, reach.lining, checks);
    for (const DesignCheck& check : checks) {
      if (!check.met) failed.Add(check.criterion);
    }
    // A reach without its own catchment has no area to judge; otherwise this check is added last.
    if (reach.catchment) {
      const DesignCheck area = CheckCatchmentArea(*reach.catchment, criteria);
      if (!area.met) failed.Add(area.criterion);
    }
    return failed;
  };
}

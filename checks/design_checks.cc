// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/design_checks.h"

namespace {

// Each check sets one computed value against a limit looked up in the criteria, and carries the
// limit's origin along so the result can say where the limit was set. Three small helpers do the
// comparing, and the catchment and trial functions choose which criteria apply. Trial checks are
// built in CheckReachTrialInto, which fills the caller's vector; CheckReachTrial wraps it, and
// GalleryMeetsSizingCriteria judges a subset of that result.
constexpr double kSquareMetresPerHectare = 10000;  // m2/ha

DesignCheck AtLeast(const DesignCriteria& criteria, Criterion criterion, double value) {
  const Limit& limit = criteria.Of(criterion);
  return {criterion, value,        LimitKind::kAtLeast, limit.value,
          0,         limit.origin, value >= limit.value};
}

DesignCheck AtMost(const DesignCriteria& criteria, Criterion criterion, double value) {
  const Limit& limit = criteria.Of(criterion);
  return {criterion, value, LimitKind::kAtMost, limit.value, 0, limit.origin, value <= limit.value};
}

// Both ends count as inside the band: with 0.8 to 1.2, a value of exactly 0.8 or 1.2 is not met.
DesignCheck OutsideBand(const DesignCriteria& criteria, Criterion from, Criterion to,
                        double value) {
  const Limit& low = criteria.Of(from);
  const double high = criteria.Value(to);
  return {from, value,      LimitKind::kOutsideBand,          low.value,
          high, low.origin, value < low.value || value > high};
}

}  // namespace

std::vector<DesignCheck> CheckCatchment(const CatchmentData& data, const DesignCriteria& criteria) {
  return {CheckCatchmentArea(data, criteria)};
}

DesignCheck CheckCatchmentArea(const CatchmentData& data, const DesignCriteria& criteria) {
  return AtMost(criteria, Criterion::kMaximumRationalArea, data.area / kSquareMetresPerHectare);
}

TrialChecks CheckReachTrial(const ReachTrial& trial, double Q, const DesignCriteria& criteria,
                            std::optional<int> lining) {
  TrialChecks result;
  result.regime = CheckReachTrialInto(trial, Q, criteria, lining, result.checks);
  return result;
}

std::optional<DitchRegime> CheckReachTrialInto(const ReachTrial& trial, double Q,
                                               const DesignCriteria& criteria,
                                               std::optional<int> lining,
                                               std::vector<DesignCheck>& checks) {
  // Emptied before the early return, so a reused buffer never keeps the checks of the previous
  // trial.
  checks.clear();
  if (!trial.HasValues()) return std::nullopt;
  const bool gallery = trial.section == SectionKind::kCircularGallery;
  // Four at most (two velocities, then two of the gallery's or the ditch's): one allocation,
  // which counts when every trial of an automatic gallery of a large network is checked.
  checks.reserve(4);
  checks.push_back(AtLeast(criteria, Criterion::kMinimumVelocity, trial.V));
  // A lining is ignored for a gallery. For a ditch it must be a valid index of kDitchLinings,
  // because the criterion it gives indexes the array of limits directly.
  const Criterion fastest = gallery  ? Criterion::kMaximumGalleryVelocity
                            : lining ? LiningCriterion(*lining)
                                     : Criterion::kMaximumDitchVelocity;
  checks.push_back(AtMost(criteria, fastest, trial.V));
  if (gallery) {
    checks.push_back(AtMost(criteria, Criterion::kMaximumGalleryFill, trial.fill));
    if (criteria.IsOn(Criterion::kFullFlowSizing)) {
      // the limit is the pipe's own capacity running full; its origin, the rule's
      const Limit& rule = criteria.Of(Criterion::kFullFlowSizing);
      // Built by hand because AtMost would take the rule's stored value, 1 for on, as the limit.
      checks.push_back({Criterion::kFullFlowSizing, Q, LimitKind::kAtMost, trial.Qp, 0, rule.origin,
                        Q <= trial.Qp});
    }
    return std::nullopt;
  }
  const std::optional<DitchRegime> regime = RegimeOfDitch(trial, Q);
  // With no regime, as when Q is zero, a ditch keeps just its two velocity checks.
  if (regime) {
    checks.push_back(AtMost(criteria, Criterion::kCriticalFroude, regime->Fr));
    checks.push_back(OutsideBand(criteria, Criterion::kUnstableFroudeFrom,
                                 Criterion::kUnstableFroudeTo, regime->Fr));
  }
  return regime;
}

bool GalleryMeetsSizingCriteria(const ReachTrial& trial, double Q, const DesignCriteria& criteria) {
  // Without this test a trial with no values would give an empty list and pass the loop below.
  if (trial.section != SectionKind::kCircularGallery || !trial.HasValues()) return false;
  for (const DesignCheck& check : CheckReachTrial(trial, Q, criteria).checks) {
    const bool sizes = check.criterion == Criterion::kMaximumGalleryVelocity ||
                       check.criterion == Criterion::kMaximumGalleryFill ||
                       check.criterion == Criterion::kFullFlowSizing;
    // A failed minimum velocity does not reject the size.
    if (sizes && !check.met) return false;
  }
  return true;
}

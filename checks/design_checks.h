// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks of a result: for each criterion the value found, the limit, where the limit
// came from and whether it is met. Pure; no console. A record or a report writes them.
//
//   LimitKind        the value must be at least, at most, or outside a band
//   DesignCheck      one criterion applied to one value
//   CheckCatchment   the catchment against the rational method's usual range
//                    (CheckCatchmentArea, the same check alone)
//   CheckReachTrial  a sized section: velocities, a gallery's fill (and full-flow capacity), a
//                    ditch's Froude number and critical depth (CheckReachTrialInto, into
//                    a buffer of the caller's)
//   GalleryMeetsSizingCriteria  what an automatic gallery must meet
#pragma once

#include <optional>
#include <vector>

#include "catchment/catchment_calculation.h"
#include "checks/design_criteria.h"
#include "checks/ditch_regime.h"
#include "conduit/reach_trial.h"

enum class LimitKind {
  kAtLeast,      // value >= limit
  kAtMost,       // value <= limit
  kOutsideBand,  // value < limit or value > upper
};

struct DesignCheck {
  Criterion criterion;  // the limit's criterion (the band's lower end for kOutsideBand)
  double value = 0;
  LimitKind kind = LimitKind::kAtMost;
  double limit = 0;
  double upper = 0;    // kOutsideBand only
  LimitOrigin origin;  // of the limit (of the band's lower end for kOutsideBand)
  bool met = false;
};

// The area (in ha) against the largest for which the rational method is usually applied.
std::vector<DesignCheck> CheckCatchment(const CatchmentData& data, const DesignCriteria& criteria);
// That one check alone.
DesignCheck CheckCatchmentArea(const CatchmentData& data, const DesignCriteria& criteria);

// The checks of one trial with values (none for a trial without): the least and the greatest
// velocity of its kind of section (of a ditch's lining, when it has one: an index of
// kDitchLinings); for a gallery the fill and, sized flowing full, Q against the full-flow
// capacity Qp; for a ditch the regime, the Froude number against the critical one and outside
// the unstable band (regime given back, the critical depth with it).
struct TrialChecks {
  std::vector<DesignCheck> checks;
  std::optional<DitchRegime> regime;  // ditches
};
TrialChecks CheckReachTrial(const ReachTrial& trial, double Q, const DesignCriteria& criteria,
                            std::optional<int> lining = std::nullopt);
// The same checks into checks (emptied first, its storage kept), the regime given back: for a
// caller that checks a trial of every reach of a network with one buffer.
std::optional<DitchRegime> CheckReachTrialInto(const ReachTrial& trial, double Q,
                                               const DesignCriteria& criteria,
                                               std::optional<int> lining,
                                               std::vector<DesignCheck>& checks);

// A gallery's trial meets what an automatic size must meet: it has values, and its checks of
// the maximum velocity, the fill and (sized flowing full) the full-flow capacity pass.
bool GalleryMeetsSizingCriteria(const ReachTrial& trial, double Q, const DesignCriteria& criteria);

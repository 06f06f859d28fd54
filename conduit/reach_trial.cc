// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/reach_trial.h"

namespace {

// How the passes of a ditch ended, as a verdict.
TrialVerdict VerdictOf(TrialOutcome outcome) {
  switch (outcome) {
    case TrialOutcome::kSettled: return TrialVerdict::kSettled;
    case TrialOutcome::kUnsettled: return TrialVerdict::kUnsettled;
    case TrialOutcome::kOutOfRange: break;
  }
  // kOutOfRange ends here, and so would a value that is none of the enumerators. With no default
  // label, a compiler can warn when a new outcome is left out.
  return TrialVerdict::kNoResult;
}

// What every trial has: the section, what was tried, the verdict and the passes.
ReachTrial Tried(SectionKind section, double dimension, double S, TrialVerdict verdict,
                 int passes) {
  ReachTrial tried;
  tried.section = section;
  tried.dimension = dimension;
  tried.S = S;
  tried.verdict = verdict;
  tried.passes = passes;
  return tried;
}

// What both ditches show: velocity, hydraulic radius, depth, ditch height and flow time.
template <typename DitchResults>
ReachTrial TrialOfDitch(SectionKind section, double b, double S, const DitchResults& trial) {
  ReachTrial tried = Tried(section, b, S, VerdictOf(trial.outcome), trial.passes);
  // Unsettled and out-of-range trials leave with their values still zero, so readers must ask
  // HasValues() first; FlowTime() does.
  if (!tried.HasValues()) return tried;
  tried.V = trial.Vm;
  tried.Rh = trial.Rh;
  tried.h = trial.h;
  tried.Htotal = trial.Htotal;
  tried.Te = trial.Te;
  return tried;
}

}  // namespace

ReachTrial TrialOfGallery(double D, double S, const DiameterTrial& trial) {
  // kNoResult holds only until the switch below replaces it; HasValues() reads the verdict, so it
  // must come after that switch.
  ReachTrial tried =
      Tried(SectionKind::kCircularGallery, D, S, TrialVerdict::kNoResult, trial.passes.passes);
  // Copied before the early return, because a kTooSmall trial has no values yet its screen shows
  // Qmax and Qp.
  tried.Qmax = trial.capacity.Qmax;
  tried.Qp = trial.capacity.Qp;
  switch (trial.verdict) {
    case GalleryVerdict::kPasses: tried.verdict = TrialVerdict::kSettled; break;
    case GalleryVerdict::kNormalDepth: tried.verdict = TrialVerdict::kNormalDepth; break;
    case GalleryVerdict::kTooSmall: tried.verdict = TrialVerdict::kTooSmall; break;
    case GalleryVerdict::kNoResult: break;
  }
  if (!tried.HasValues()) return tried;
  const GalleryResults& shown = trial.shown;
  tried.V = shown.Vm;
  tried.Rh = shown.Rh;
  tried.h = shown.h;
  tried.TETA = shown.TETA;
  tried.fill = shown.fill;
  tried.Te = shown.Te;
  return tried;
}

ReachTrial TrialOfRectangle(double b, double S, const RectangularResults& trial) {
  return TrialOfDitch(SectionKind::kRectangularDitch, b, S, trial);
}

ReachTrial TrialOfTrapezoid(double b, double S, const TrapezoidalResults& trial, double z) {
  ReachTrial tried = TrialOfDitch(SectionKind::kTrapezoidalDitch, b, S, trial);
  // z is an input of the trial, so it is kept even without values; Bm is a result and is not.
  tried.z = z;
  if (tried.HasValues()) tried.Bm = trial.Bm;
  return tried;
}

ReachTrial TryReachSection(SectionKind section, double n, double L, double Q, double dimension,
                           double S, double z) {
  switch (section) {
    case SectionKind::kCircularGallery:
      // TryDiameter takes the slope before the dimension, the ditch trials the dimension before
      // the slope. All are doubles, so a swap compiles: D = 0.6 and S = 0.01 would become a 1 cm
      // pipe at 0.6 m/m.
      return TrialOfGallery(dimension, S, TryDiameter(n, L, Q, S, dimension));
    case SectionKind::kRectangularDitch:
      return TrialOfRectangle(dimension, S, RectangularTrial(n, L, Q, dimension, S));
    case SectionKind::kTrapezoidalDitch:
      return TrialOfTrapezoid(dimension, S, TrapezoidalTrial(n, L, Q, dimension, S, z), z);
  }
  // Reached only by a section outside the enumerators; the default trial's verdict is kNoResult,
  // so it gives no flow time.
  return {};
}

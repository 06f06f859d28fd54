// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/catchment_calculation.h"

#include <cmath>

#include "catchment/rational_method.h"
#include "rainfall/rainfall_intensity.h"

CatchmentFlow EntryOfCatchment(const CatchmentData& data, const RainfallConstants& constants) {
  CatchmentFlow flow;
  // The negated test also refuses a NaN, which A <= 0 would let through.
  if (!(constants.A > 0)) {
    flow.outcome = CatchmentOutcome::kConstantANotPositive;
    return flow;
  }
  flow.formula = ChooseEntryTimeFormula(data.D, data.S);
  // H is needed by the California formula alone, so it may stay unset when the FAA formula is
  // chosen.
  flow.TiFormula = flow.formula == EntryTimeFormula::kFaa ? FaaFormula(data.D, data.S, data.C)
                                                          : CaliforniaFormula(data.D, *data.H);
  // A NaN fails the comparison in FloorEntryTime and comes out unchanged, so the finite test below
  // still catches it. D = 10, S = 2, C = 0.9 gives about 1.637 min, raised here to 5.
  flow.Ti = FloorEntryTime(flow.TiFormula);
  if (!std::isfinite(flow.Ti)) {
    flow.outcome = CatchmentOutcome::kBeyondRange;
  } else if (!IntensityIsDefined(constants, flow.Ti)) {
    flow.outcome = CatchmentOutcome::kDurationNotPositive;
  } else {
    flow.i = RainfallIntensity(constants, flow.Ti);
    if (!std::isfinite(flow.i)) flow.outcome = CatchmentOutcome::kBeyondRange;
  }
  return flow;
}

CatchmentFlow AddPeakFlow(CatchmentFlow flow, const CatchmentData& data) {
  if (flow.outcome != CatchmentOutcome::kComputed) return flow;
  flow.Qls = RationalMethodFlow(data.C, flow.i, data.area);
  flow.Qm3 = flow.Qls / 1000;
  // Qm3 is a thousandth of Qls, so testing Qls covers both.
  if (!std::isfinite(flow.Qls)) flow.outcome = CatchmentOutcome::kBeyondRange;
  return flow;
}

CatchmentFlow FlowOfCatchment(const CatchmentData& data, const RainfallConstants& constants) {
  return AddPeakFlow(EntryOfCatchment(data, constants), data);
}

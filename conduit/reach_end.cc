// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/reach_end.h"

#include <cmath>

#include "rainfall/rainfall_intensity.h"

EndOfReach EndOfReachAt(const RainfallConstants& constants, double Ti, std::optional<double> Te) {
  EndOfReach end;
  if (!Te) {
    end.gap = EndOfReachGap::kNoFlowTime;
    return end;
  }
  // concentration time at the end of the reach, min
  const double tc = Ti + *Te;
  if (!std::isfinite(tc)) {
    end.gap = EndOfReachGap::kTimeBeyondRange;
    return end;
  }
  end.tc = tc;
  if (!(constants.A > 0)) {
    end.gap = EndOfReachGap::kConstantANotPositive;
  } else if (!IntensityIsDefined(constants, tc)) {  // with A > 0: tc / 60 + C <= 0
    end.gap = EndOfReachGap::kDurationNotPositive;
  } else {
    // rainfall equation i = A * (tc / 60 + C)^B, mm/h
    const double i = RainfallIntensity(constants, tc);
    if (std::isfinite(i)) {
      end.i = i;
    } else {
      end.gap = EndOfReachGap::kIntensityBeyondRange;
    }
  }
  return end;
}

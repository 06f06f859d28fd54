// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The downstream end of a reach: its concentration time and the intensity of the rainfall for
// it. Pure; no console.
#pragma once

#include <optional>

#include "rainfall/rainfall_constants.h"

// Why the end of a reach has no concentration time, or no intensity.
enum class EndOfReachGap {
  kNone,             // tc and i both computed
  kNoFlowTime,       // the last trial gave no results
  kTimeBeyondRange,  // tc is not a finite real
  kConstantANotPositive,
  kDurationNotPositive,  // tc / 60 + C <= 0
  kIntensityBeyondRange,
};

struct EndOfReach {
  EndOfReachGap gap = EndOfReachGap::kNone;
  std::optional<double> tc;  // concentration time at the downstream end, min
  std::optional<double> i;   // intensity of the rainfall for tc, mm/h
};

// tc = Ti + Te and i = A (tc / 60 + C)^B, from the time Ti (min) at the upstream end and the
// flow time Te (min) of the adopted trial, when it has one.
EndOfReach EndOfReachAt(const RainfallConstants& constants, double Ti, std::optional<double> Te);

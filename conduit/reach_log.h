// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What option 3 tells of each reach it sizes: the values, never the screen's text.
#pragma once

#include <optional>
#include <vector>

#include "conduit/adjusted_flow.h"
#include "conduit/reach_end.h"
#include "conduit/reach_trial.h"
#include "rainfall/rainfall_constants.h"

// One reach sized, from the constants to the end of the reach.
struct ReachSizing {
  ChosenConstants constants;
  std::vector<Contribution> contributions;  // empty when the reach serves a single catchment
  std::optional<AdjustedFlow> adjusted;     // of the contributions, when there are some
  double Q = 0;                             // design flow, m3/s
  double Ti = 0;                            // time at the upstream end, min
  double L = 0;                             // length, m
  double n = 0;                             // Manning's roughness coefficient
  SectionKind section = SectionKind::kCircularGallery;
  std::vector<ReachTrial> trials;  // in the order tried; the last is adopted
  EndOfReach end;
};

// The observer of option 3; it does nothing unless a record overrides it.
class ReachLog {
 public:
  virtual ~ReachLog() = default;
  virtual void ReachSized(const ReachSizing& reach) { static_cast<void>(reach); }
};

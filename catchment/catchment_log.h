// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What option 2 tells of each catchment it completes: the values, never the screen's text.
#pragma once

#include "catchment/catchment_calculation.h"
#include "rainfall/rainfall_constants.h"

// One catchment calculated and shown: the constants it used, the data and the result.
struct CatchmentCalculation {
  ChosenConstants constants;
  CatchmentData data;
  CatchmentFlow flow;
};

// The observer of option 2; it does nothing unless a record overrides it.
class CatchmentLog {
 public:
  virtual ~CatchmentLog() = default;
  virtual void CatchmentCalculated(const CatchmentCalculation& calculation) {
    static_cast<void>(calculation);
  }
};

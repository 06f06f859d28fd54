// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one seam for what was calculated: each dialogue, when it completes a calculation, hands
// the inputs it gathered and the result to this observer. It sees values, never screen text.
// Every method does nothing here, so CalculationLog itself is the observer of a session that
// keeps no record.
#pragma once

#include "catchment/catchment_log.h"
#include "conduit/reach_log.h"
#include "rainfall/rainfall_log.h"

class CalculationLog : public RainfallLog, public CatchmentLog, public ReachLog {
 public:
  // The option chosen at the menu, before its dialogue starts (4 included).
  virtual void CalculationChosen(int option) { static_cast<void>(option); }
};

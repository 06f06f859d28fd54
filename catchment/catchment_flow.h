// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 2: entry time, rainfall intensity and peak flow of one catchment.
#pragma once

#include "base/console.h"
#include "catchment/catchment_log.h"

// Each catchment calculated goes to log.
void ComputeCatchmentFlow(Console& console, CatchmentLog& log);
void ComputeCatchmentFlow(Console& console);  // no log

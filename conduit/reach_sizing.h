// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 3: sizing one reach of open conduit. The rainfall constants, the design flow and the
// upstream time of the reach (one catchment, or up to 10 contributions combined into the adjusted
// flow), its length, Manning's n from the table of wall materials, the trials of the chosen
// section, then the intensity and the concentration time at the downstream end.
#pragma once

#include "base/console.h"
#include "conduit/reach_log.h"

// The reach sized goes to log.
void SizeConduit(Console& console, ReachLog& log);
void SizeConduit(Console& console);  // no log

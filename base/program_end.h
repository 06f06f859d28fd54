// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The way out of the program: the stop's line on the console's screen, and the exit status.
#pragma once

#include "base/console.h"
#include "base/program_stop.h"

// Writes the stop's line at the cursor of the console's screen (on a fresh row when a piped line
// was echoed in part: its rest is echoed first), then its note on standard error
// (SayOnStandardError), and gives the exit status; 101 when the screen fails, now or before.
int EndProgram(Console& console, const ProgramStop& stop);

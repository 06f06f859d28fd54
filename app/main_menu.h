// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the program's only outer loop.
#pragma once

#include "base/console.h"
#include "record/calculation_log.h"

// Shows the menu, reads the option and runs its calculation, again and again; option 4 clears
// the screen and stops the program with status 0 (a ProgramStop). Each option chosen and each
// calculation completed goes to log.
[[noreturn]] void RunMainMenu(Console& console, CalculationLog& log);
[[noreturn]] void RunMainMenu(Console& console);  // no log

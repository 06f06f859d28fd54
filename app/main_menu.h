// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: the program's only outer loop.
#pragma once

#include "base/console.h"

// Shows the menu, reads the option and runs its calculation, again and again; option 4 clears
// the screen and stops the program with status 0 (a ProgramStop).
[[noreturn]] void RunMainMenu(Console& console);

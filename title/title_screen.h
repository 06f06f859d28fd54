// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title card shown for seven seconds when option 1 starts.
//
//   ShowTitleScreen (console)           on the terminal of standard output, or off screen
//   ShowTitleScreen (console, display)  on a given graphics display
#pragma once

#include "base/console.h"
#include "title/graphics.h"

void ShowTitleScreen(Console& console);
void ShowTitleScreen(Console& console, GraphicsDisplay& display);

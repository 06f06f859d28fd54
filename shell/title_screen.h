// The title card shown for seven seconds when option 1 starts.
#pragma once

#include "shell/console.h"

void ShowTitleScreen(Console& console);

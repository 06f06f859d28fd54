// Option 2: entry time, rainfall intensity and peak flow of one catchment.
#pragma once

#include "shell/console.h"

void ComputeCatchmentFlow(Console& console);

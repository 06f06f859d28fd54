// Option 3: sizing one reach of open conduit.
#pragma once

#include "shell/console.h"

void SizeConduit(Console& console);

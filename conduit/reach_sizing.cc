#include "conduit/reach_sizing.h"

#include "rainfall/rainfall_constants.h"

void SizeConduit(Console& console) { ChooseRainfallConstants(console, true); }

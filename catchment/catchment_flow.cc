#include "catchment/catchment_flow.h"

#include "rainfall/rainfall_constants.h"

void ComputeCatchmentFlow(Console& console) { ChooseRainfallConstants(console, false); }

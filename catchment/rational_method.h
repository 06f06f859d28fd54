// Rainfall intensity for a duration and peak flow of a catchment by the rational method.
//
//   IntensityIsDefined   whether the rainfall equation has a value for the duration
//   RainfallIntensity    rainfall equation i = A * (t + C)^B
//   RationalMethodFlow   rational method Q = Cr * i * area / 360
#pragma once

#include "rainfall/rainfall_constants.h"

// A > 0 and Ti / 60 + C > 0: both enter a logarithm.
bool IntensityIsDefined(const RainfallConstants& constants, double Ti);

// Rainfall equation: i = A * (t + C)^B in mm/h, t = Ti / 60 in hours, Ti in minutes.
double RainfallIntensity(const RainfallConstants& constants, double Ti);

// Rational method: Q = Cr * i * (Ac / 10000) * 1000 / 360 in l/s; i in mm/h, Ac in m2
// (Ac / 10000 in hectares), Cr the runoff coefficient.
double RationalMethodFlow(double Cr, double i, double Ac);

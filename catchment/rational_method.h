// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Peak flow of a catchment by the rational method, from the intensity of the rainfall equation
// (rainfall/rainfall_intensity.h) for the entry time.
//
//   RationalMethodFlow   rational method Q = Cr * i * area / 360
#pragma once

// Rational method: Q = Cr * i * (Ac / 10000) * 1000 / 360 in l/s; i in mm/h, Ac in m2
// (Ac / 10000 in hectares), Cr the runoff coefficient.
double RationalMethodFlow(double Cr, double i, double Ac);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 1: the derivation of the rainfall equation i = A * (t + C)^B from a rain gauge's yearly
// maxima.
#pragma once

#include "base/console.h"
#include "rainfall/rainfall_log.h"

// The equation derived goes to log.
void DeriveRainfallEquation(Console& console, RainfallLog& log);
void DeriveRainfallEquation(Console& console);  // no log

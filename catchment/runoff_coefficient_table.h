// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of runoff coefficients shown before the coefficient is typed (guidance only).
#pragma once

#include "base/console.h"

// The 14 rows of 60 characters: rules of asterisks, the heading, ten surfaces with their ranges.
void ShowRunoffCoefficientTable(Console& console);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section routines of a reach: each lets the user try dimensions and slopes for the design
// flow Q (m3/s) of a reach of length L (m) with Manning's n, and gives back its trials in the
// order tried; the last is the one adopted, and its flow time along the reach, if it has one,
// is the reach's. Each routine starts on a clear screen and clears it before it returns.
#pragma once

#include <vector>

#include "base/console.h"
#include "conduit/reach_trial.h"

// The contract every section routine keeps; each is chosen by its letter in SizeChosenSection
// (conduit/reach_sizing.cc).
using SectionRoutine = std::vector<ReachTrial>(Console& console, double n, double L, double Q);

std::vector<ReachTrial> SizeCircularGallery(Console& console, double n, double L, double Q);
std::vector<ReachTrial> SizeRectangularDitch(Console& console, double n, double L, double Q);
std::vector<ReachTrial> SizeTrapezoidalDitch(Console& console, double n, double L, double Q);

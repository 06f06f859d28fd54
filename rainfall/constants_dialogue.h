// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The question that opens options 2 and 3: new rainfall constants typed, or the stored ones.
#pragma once

#include <optional>

#include "base/console.h"
#include "rainfall/rainfall_constants.h"

// The dialogue that opens options 2 (spacing false) and 3 (spacing true): type new constants
// (1), which are stored, or keep the stored ones (2). Nothing for any other answer, and nothing
// (after a message and ENTER) when the constants file lacks a value. A typed A that the file
// would hold as 0.0000 is asked for again.
std::optional<ChosenConstants> ChooseRainfallConstants(Console& console, bool spacing);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 2: entry time, rainfall intensity and peak flow of one catchment.
#pragma once

#include "base/console.h"

void ComputeCatchmentFlow(Console& console);

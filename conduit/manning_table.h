// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Manning's roughness coefficient by wall material: the two pages the reach sizing shows before
// the user types n.
#pragma once

#include "base/console.h"

// First page (heading and rows 1 to 13, then a pause), cleared, then the second page (rows 14
// to 21), which stays shown.
void ShowManningTable(Console& console);

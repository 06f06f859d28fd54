// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two reference screens of admissible and permissible velocities, shown in every trial of
// a section.
#pragma once

#include <string_view>

#include "base/console.h"

// Maximum admissible velocities of unlined and lined channels, then minimum velocities that keep
// suspended solids from settling; one ENTER after each screen. The second screen stays shown.
void ShowVelocityTables(Console& console);

// The velocity a trial found, "label Vm m/s", then the invitation to the tables, the two table
// screens, and a clear screen for the trial's results.
void ShowTrialVelocity(Console& console, std::string_view label, double Vm);

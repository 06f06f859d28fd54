// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One recorded calculation run again in the working folder, as the replay's child process runs
// it: the menu with the recorded answers (a piped keyboard, an unseen screen, no waits), or the
// network of the recorded table; its sections written to a record that is not flushed.
//
//   RunCalculationAgain
#pragma once

#include <string>

#include "app/session_options.h"
#include "record/session_rerun.h"

// The status the calculation ended with (kExitEndOfInput when the answers ran out).
int RunCalculationAgain(const CalculationToRedo& calculation, const std::string& record,
                        const CriteriaInForce& criteria);

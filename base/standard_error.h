// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Standard error, written in one place: a stop's note, the line of a screen that failed, the
// command line's refusals.
//
//   SayOnStandardError   the text, whole and flushed; a write that fails is passed over
#pragma once

#include <string_view>

// Writes text on standard error (std::cerr, which the scripted tests take over) and flushes it.
// When that fails there is nowhere left to say it: the exit status alone tells.
void SayOnStandardError(std::string_view text);

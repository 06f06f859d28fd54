// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading in the dialogues: a real number that must lie in the domain of the
// formulas (the prompt is written again after a short message until the value is accepted), and
// the test of a one-letter answer.
#pragma once

#include <string>
#include <string_view>

#include "base/console.h"

// A real number that accept takes.
double ReadAcceptedReal(Console& console, std::string_view prompt, std::string_view refusal,
                        bool (*accept)(double));

// A real number > 0.
double ReadPositiveReal(Console& console, std::string_view prompt, std::string_view refusal);

// A real number >= 0.
double ReadNonNegativeReal(Console& console, std::string_view prompt, std::string_view refusal);

// True when the whole answer is exactly one of the two one-letter texts (nothing trimmed).
bool AnswerIs(const std::string& answer, std::string_view upper, std::string_view lower);

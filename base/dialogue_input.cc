// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/dialogue_input.h"

double ReadAcceptedReal(Console& console, std::string_view prompt, std::string_view refusal,
                        bool (*accept)(double)) {
  // Only a well-formed number outside the domain is asked for again; a malformed one such as "2,5"
  // stops the program with error 106 inside ReadRealNumber.
  for (;;) {
    WriteText(console, prompt);
    const double value = ReadRealNumber(console);
    if (accept(value)) return value;
    WriteLine(console, refusal);
  }
}

double ReadPositiveReal(Console& console, std::string_view prompt, std::string_view refusal) {
  return ReadAcceptedReal(console, prompt, refusal, [](double x) { return x > 0; });
}

double ReadNonNegativeReal(Console& console, std::string_view prompt, std::string_view refusal) {
  // Differs from ReadPositiveReal only at zero, which passes here.
  return ReadAcceptedReal(console, prompt, refusal, [](double x) { return x >= 0; });
}

bool AnswerIs(const std::string& answer, std::string_view upper, std::string_view lower) {
  // ReadAnswer keeps blanks, so "s " matches neither "S" nor "s".
  return answer == upper || answer == lower;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What was wrong with a malformed number, in a line for standard error beside the run-time
// error on the screen.
//
//   NumberSyntax         the syntax that was wanted: a real or an integer
//   NumberFault          the likely cause, as read from the text
//   FaultOfNumber        the cause of a text that the syntax refused
//   MalformedNumberLine  "drenagem: PLACE: "TEXT" CAUSE." within 80 columns
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/folded_lines.h"  // kScreenColumns

enum class NumberSyntax { kReal, kInteger };

enum class NumberFault {
  kByteOrderMark,    // a file saved with the UTF-8 mark in front (what Windows editors write)
  kDecimalComma,     // 2,5 for 2.5
  kNotAscii,         // an accented letter or another character of more than 7 bits
  kLetter,           // letters (other than the exponent's E) in or after the number
  kNotAnInteger,     // a real where an integer is wanted
  kIntegerTooLarge,  // beyond 2147483647 in magnitude
  kRealOutOfRange,   // beyond the range of the reals
  kTooLong,          // longer than any number (kLongestNumber characters); the text is cut
  kNotANumber,       // anything else: a sign alone, a point twice, an exponent without digits
};

// The cause of a text that `syntax` refused; tooLong when its reading stopped at the limit.
NumberFault FaultOfNumber(std::string_view text, NumberSyntax syntax, bool tooLong);

// The line (with its line end) for the text read at place: the text as read, cut to a few
// characters, with any byte that is not printable ASCII shown as '?', and the UTF-8 mark left out.
// placeFor(width) gives the place in at most width characters, so that the line fits the screen.
template <typename PlaceFor>
std::string MalformedNumberLine(std::string_view text, NumberFault fault, PlaceFor&& placeFor);

// ---------------------------------------------------------------------------------------------

std::string QuotedNumberText(std::string_view text, NumberFault fault);  // "TEXT"
std::string_view CauseOf(NumberFault fault);                             // the words after it

template <typename PlaceFor>
std::string MalformedNumberLine(std::string_view text, NumberFault fault, PlaceFor&& placeFor) {
  constexpr std::string_view kHead = "drenagem: ";
  const std::string quoted = QuotedNumberText(text, fault);
  const std::string_view cause = CauseOf(fault);
  const std::size_t fixed = kHead.size() + 2 + quoted.size() + 1 + cause.size() + 1;
  const std::size_t room = fixed < kScreenColumns ? kScreenColumns - fixed : 0;
  std::string line(kHead);
  line += placeFor(room);
  line += ": ";
  line += quoted;
  line += ' ';
  line += cause;
  line += ".\n";
  return line;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: the two number syntaxes of the dialogue and of the data files, and the
// fixed-point text of every real on the screen and in abc. No console: the readers give
// nothing for a malformed text and leave the error to their caller.
//
//   Readers   ParseReal, ParseInteger
//   Writer    FormatFixed, AppendFixed (stop the program on a value that is not finite)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A real: [sign] digits [. digits] [E [sign] digits]; digits may be missing on either side of
// the point, but not everywhere when there is no point. Nothing if malformed or out of range.
std::optional<double> ParseReal(std::string_view text);
// An integer: [sign] (digits | $ hex digits), at most 2147483647 in magnitude.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Fixed-point text of x: the first 12 significant digits of its exact decimal value, rounded
// half away from zero to d decimals but at most 11 significant digits, right-aligned in w
// columns, the field growing when the text is longer. Not a pure function: a NaN stops the
// program with run-time error 207 and an infinity with 205 (a ProgramStop, located in
// number_text.cc), the last safety net behind the dialogues' checks.
std::string FormatFixed(double x, int w, int d);
// The same text at the end of out.
void AppendFixed(std::string& out, double x, int w, int d);

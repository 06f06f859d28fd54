// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of Markdown the record is written in; every real through FormatFixed.
//
//   Fixed          a real with d decimals, no padding (a dash when it is not finite)
//   AsTyped        the fewest decimals (up to 10, at least leastDecimals) that give the real back
//   ExactDigits    the fewest decimals that give the real back, however many
//   TableRow       "| a | b | c |" and a line end
//   CodeSpan       text between backticks, safe inside a table cell
//   FencedBlock    lines between fences that none of them can close
//   ReadFence      the fence that opens a block, from its opening line
//   LinesOf        the lines of a text, without their line ends
//   WellFormedUtf8 a text with every byte that is not UTF-8 replaced by U+FFFD
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string Fixed(double x, int d);
std::string AsTyped(double x, int leastDecimals = 0);
std::string ExactDigits(double x);
std::string TableRow(std::initializer_list<std::string_view> cells);
std::string TableRow(const std::vector<std::string>& cells);
std::string CodeSpan(std::string_view text);
std::string FencedBlock(const std::vector<std::string>& lines);
// The fence of an opening line "```text" (three or more backticks, then "text").
std::optional<std::string> ReadFence(std::string_view line);
// The lines of a text without their line feeds; the last one need not end.
std::vector<std::string> LinesOf(const std::string& text);
// The text as it stands where it is UTF-8 already; each ill-formed sequence (a byte of another
// encoding typed in an answer or read from a table, a folder's name in Latin-1) is replaced by
// the replacement character U+FFFD, as a reader of UTF-8 shows it.
std::string WellFormedUtf8(std::string_view text);

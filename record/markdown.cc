// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/markdown.h"

#include <utf8cpp/utf8.h>

#include <charconv>
#include <cmath>
#include <iterator>

#include "base/number_text.h"

// A value that is not finite is written as a dash: the record never stops the program.
std::string Fixed(double x, int d) { return std::isfinite(x) ? FormatFixed(x, 0, d) : "—"; }

// Tries one more decimal at a time until the text parses back to x: 0.35 stops at 2 decimals, and
// 0.6 with leastDecimals 2 gives "0.60".
std::string AsTyped(double x, int leastDecimals) {
  constexpr int kMostDecimals = 10;
  for (int d = leastDecimals; d < kMostDecimals; ++d) {
    std::string text = Fixed(x, d);
    if (ParseReal(text) == x) return text;
  }
  // Here the text may no longer give x back: a third becomes 0.3333333333. Use ExactDigits where
  // the exact value matters.
  return Fixed(x, kMostDecimals);
}

std::string ExactDigits(double x) {
  if (!std::isfinite(x)) return "—";
  char text[1100];  // the longest fixed form of a double: 309 digits, or 1074 decimals
  // Without a precision, to_chars writes the shortest digits that read back as x. It adds no
  // terminating null, hence the string built from text to end.
  const auto [end, failed] = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed);
  return failed == std::errc() ? std::string(text, end) : Fixed(x, 10);
}

// Cells are written as they come, so a pipe in one would split it; pass free text through CodeSpan
// first.
std::string TableRow(std::initializer_list<std::string_view> cells) {
  std::string row = "|";
  for (const std::string_view cell : cells) row.append(" ").append(cell).append(" |");
  return row + "\n";
}

std::string TableRow(const std::vector<std::string>& cells) {
  std::string row = "|";
  for (const std::string& cell : cells) row.append(" ").append(cell).append(" |");
  return row + "\n";
}

std::string CodeSpan(std::string_view text) {
  std::string span = "`";
  for (const char c : text) {
    // A backslash cannot escape a backtick inside a code span, so that one becomes an apostrophe
    // and the original text cannot be recovered; a line break would end the table row.
    if (c == '|')
      span += "\\|";
    else if (c == '`')
      span += "'";
    else if (c == '\n' || c == '\r')
      span += ' ';
    else
      span += c;
  }
  return span + "`";
}

std::string FencedBlock(const std::vector<std::string>& lines) {
  std::string fence = "```";
  // One pass is enough, since a line that does not start with a shorter fence cannot start with a
  // longer one. A line of four backticks makes the fence five.
  for (const std::string& line : lines) {
    while (line.starts_with(fence)) fence += '`';
  }
  std::string block = fence + "text\n";
  for (const std::string& line : lines) block.append(line).append("\n");
  return block + fence + "\n";
}

std::optional<std::string> ReadFence(std::string_view line) {
  std::size_t count = 0;
  while (count < line.size() && line[count] == '`') ++count;
  // "text" must end the line: "```textual" opens no block.
  if (count < 3 || line.substr(count) != "text") return std::nullopt;
  return std::string(line.substr(0, count));
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and an empty text no lines.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

std::string WellFormedUtf8(std::string_view text) {
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
  std::string wellFormed;
  // Appends to a new string because U+FFFD takes three bytes in UTF-8 and the text can grow.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(wellFormed), 0xFFFD);
  return wellFormed;
}

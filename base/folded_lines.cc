// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/folded_lines.h"

namespace {

constexpr std::string_view kFollowOn = "  ";  // the indent of a folded line's continuation

// One line (without its line end), folded at its blanks.
void FoldLine(std::string_view line, std::string& folded) {
  std::string current;  // the line being filled
  bool bare = true;     // no word on it yet
  std::size_t from = 0;
  while (from <= line.size()) {
    const std::size_t blank = line.find(' ', from);
    const std::size_t end = blank == std::string_view::npos ? line.size() : blank;
    const std::string_view word = line.substr(from, end - from);
    if (!bare && current.size() + 1 + word.size() > kScreenColumns) {
      folded += current;
      folded += '\n';
      current = kFollowOn;
      bare = true;
    }
    if (!bare) current += ' ';
    current += word;
    bare = false;
    from = end + 1;
  }
  folded += current;
}

}  // namespace

std::string FoldToScreen(std::string_view text) {
  std::string folded;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find('\n', from);
    const std::string_view line =
        text.substr(from, (end == std::string_view::npos ? text.size() : end) - from);
    if (line.size() <= kScreenColumns) {
      folded += line;
    } else {
      FoldLine(line, folded);
    }
    if (end == std::string_view::npos) return folded;
    folded += '\n';
    from = end + 1;
  }
}

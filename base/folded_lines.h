// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's width, and the program's own notes folded to it.
//
//   kScreenColumns  no line the program writes is longer
//   FoldToScreen    a note's words in lines of at most kScreenColumns
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kScreenColumns = 80;

// The text's lines, each folded at its blanks so that none passes kScreenColumns; a line of
// follow-on words starts with two blanks. A word longer than a line (a very long folder name)
// stands alone on its line, whole, since a name cut in two could not be copied.
std::string FoldToScreen(std::string_view text);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A text of a file quoted in a message, cut short: a field of a million characters must not
// make a message of a million characters.
//
//   kExcerptCharacters   the most characters of a text a message quotes
//   Excerpt              the text, or its first characters and "..."
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kExcerptCharacters = 40;

// The text whole when it has at most kExcerptCharacters characters (UTF-8: a character is a
// byte that does not continue one), its first kExcerptCharacters characters and "..." otherwise.
std::string Excerpt(std::string_view text);

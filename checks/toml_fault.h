// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A syntax fault of the criteria file in the program's words: toml++ says in English what it
// expected; the engineer reads what is wrong with the line, in Portuguese.
//
//   TomlFaultInWords   the fault toml++ described at a place of the text, said in Portuguese
#pragma once

#include <string>
#include <string_view>

// description: toml++'s (parse_error::description); line and column (from 1) where it was
// found in text. A fault toml++ describes in words this program does not know is said as a
// line that does not have the form of the file.
std::string TomlFaultInWords(std::string_view description, std::string_view text, int line,
                             int column);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Golden sessions: whole runs of the built program kept as files in tests/golden/.
//
//   <name>.answers  the answers on standard input (required; one case per file)
//   <name>.args     the command-line arguments, one a line (optional)
//   <name>.screen   the whole output, byte for byte, but for the data folder the build was
//                   configured with (--help names it), kept as kDataFolderMark
//   <name>.status   the exit status, then a line end
//   <name>.abc      abc as the session leaves it (absent: the session leaves no abc)
//
// tests/golden_e2e_test.cc runs every case and compares; tools/regenerate_golden.sh writes
// the expected files again from the program as built and shows what changed, for these and
// for the golden calculation records of tests/records/ (tests/record_e2e_test.cc).
#pragma once

#include <optional>
#include <string>
#include <vector>

// The data folder as a golden screen holds it, the same for every prefix a build has; and a
// screen with the configured folder marked, or the mark replaced by it.
inline constexpr char kDataFolderMark[] = "@DATA_FOLDER@";
std::string WithDataFolderMarked(const std::string& screen);
std::string WithDataFolder(const std::string& screen);

// The names of the cases, sorted: every <name>.answers in tests/golden/.
std::vector<std::string> GoldenCaseNames();

// The path of a file of the golden cases (for example "menu_quit.screen").
std::string GoldenPath(const std::string& file);

// The content of a golden file, or nothing when it is missing.
std::optional<std::string> ReadGolden(const std::string& file);

// A file of the source tree by its path from the tree's root ("tests/records/gallery.md"), or
// nothing when it is missing; and the same file written.
std::optional<std::string> ReadSourceFile(const std::string& path);
void WriteSourceFile(const std::string& path, const std::string& content);

// Whether the expected files are to be written from this run instead of compared with it
// (DRENAGEM_REGENERATE_GOLDEN in the environment, as tools/regenerate_golden.sh sets it).
bool RegeneratingGolden();

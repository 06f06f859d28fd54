// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --version and --help answer and end the program; the options of a session
// are read by app/session_options.h; anything else is ignored.
#pragma once

#include <optional>
#include <ostream>

// The first argument (after --sem-espera, if it comes first) "--version" writes "drenagem X.Y.Z",
// "--help" the usage; either gives the exit status 0 (101 when the text cannot be written). With
// no argument, or any other, nothing is written and the program runs as usual (std::nullopt).
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out);

// "X.Y.Z", the version --version writes.
const char* ProgramVersion();

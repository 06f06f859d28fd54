// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: --version and --help answer and end the program, --rede sizes a network
// and ends it; anything else is ignored.
#pragma once

#include <optional>
#include <ostream>

// The first argument "--version" writes "drenagem X.Y.Z", "--help" the usage; either gives the
// exit status 0 (101 when the text cannot be written). "--rede ARQ" sizes the network of the
// table ARQ, writing the sized table to out and a fault to err (the statuses of RunNetwork).
// With no argument, or any other, nothing is written and the program runs as usual
// (std::nullopt).
std::optional<int> AnswerCommandLine(int argc, const char* const argv[], std::ostream& out,
                                     std::ostream& err);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The answer to --version or --help is not success when it cannot be written (a full disk, a
// closed screen): the write error's status, as for any other write.
TEST(CommandLine, AnswerThatCannotBeWrittenEndsWithTheWriteErrorStatus) {
  for (const char* option : {"--version", "--help"}) {
    const char* argv[] = {"drenagem", option, nullptr};
    std::ostream screen(nullptr);  // every write fails
    EXPECT_EQ(AnswerCommandLine(2, argv, screen), 101) << option;
    std::ostringstream written;
    EXPECT_EQ(AnswerCommandLine(2, argv, written), 0) << option;
  }
}

}  // namespace

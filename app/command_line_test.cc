// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/session_options.h"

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

// --sem-espera may stand anywhere, before --version and --help too, and is exactly that word;
// after an option that names a file it is the file's name, as any word there is.
TEST(CommandLine, NoWaitStandsAnywhereAndAsksForNoFile) {
  struct Case {
    std::vector<const char*> arguments;
    bool noWait;
    std::string answer;  // what AnswerCommandLine writes, "" for nothing
  };
  const Case cases[] = {
      {{}, false, ""},
      {{"--sem-espera"}, true, ""},
      {{"--sem-espera", "--version"}, true, "drenagem "},
      {{"--version", "--sem-espera"}, true, "drenagem "},
      {{"--criterios", "c.toml", "--sem-espera"}, true, ""},
      {{"--memorial", "--sem-espera"}, false, ""},
      {{"--sem-esperar"}, false, ""},
      {{"--SEM-ESPERA"}, false, ""},
      {{"--sem-espera=1"}, false, ""},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"drenagem"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const std::string named = ::testing::PrintToString(c.arguments);
    std::string error;
    const auto options = ReadSessionOptions(static_cast<int>(argv.size()), argv.data(), error);
    ASSERT_TRUE(options.has_value()) << named << error;
    EXPECT_EQ(options->noWait, c.noWait) << named;
    std::ostringstream written;
    const auto answered = AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), written);
    EXPECT_EQ(answered.has_value(), !c.answer.empty()) << named;
    EXPECT_EQ(written.str().substr(0, c.answer.size()), c.answer) << named;
  }
}

}  // namespace

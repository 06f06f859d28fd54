// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole piped session, byte for byte: the answers of tests/transcripts/session_answers.txt
// (menu, option 2 twice, option 3 with one gallery trial, option 4) give exactly the screen
// recorded in tests/transcripts/session_screen.txt. Whatever the program does at a terminal,
// a session piped from a file keeps these bytes. Its figures are worked examples (the README
// session, the California catchment, the gallery's trial of D 0.8) but for the intensity at the
// end of the reach with the kept A = 60, B = -0.8, C = 0.2: 110.770 mm/h at tc = 15.881 min,
// checked by an independent computation in python3 with mpmath.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/program_runner.h"

namespace {

std::string Recorded(const std::string& name) {
  std::ifstream in(std::string(DRENAGEM_SOURCE_DIR) + "/tests/transcripts/" + name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PipedSession, AWholeSessionWritesTheRecordedBytes) {
  const std::string answers = Recorded("session_answers.txt");
  const std::string screen = Recorded("session_screen.txt");
  ASSERT_FALSE(answers.empty());
  ASSERT_FALSE(screen.empty());
  ScratchFolder folder;
  const ProgramRun run = RunProgram(answers, folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, screen);
  EXPECT_EQ(folder.Read("abc"), "  60.0000\r\n  -0.8000\r\n   0.2000\r\n");
}

}  // namespace

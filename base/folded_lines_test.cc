// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/folded_lines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(FoldToScreen, LinesThatFitAreKeptByteForByte) {
  for (const std::string& text : {std::string(""), std::string("\n"), std::string("a  b\n\n  c\n"),
                                  std::string(80, 'x') + "\n"}) {
    EXPECT_EQ(FoldToScreen(text), text);
  }
}

TEST(FoldToScreen, ALongLineIsFoldedAtBlanksWithinTheScreen) {
  const std::string folder = "/opt/" + std::string(40, 'p') + "/share/drenagem";
  const std::string note = "drenagem: falta GUMBEL.TXT na pasta atual; copie de " + folder + "\n";
  EXPECT_EQ(FoldToScreen(note),
            "drenagem: falta GUMBEL.TXT na pasta atual; copie de\n  " + folder + "\n");
  // A word longer than the screen stays whole on a line of its own; the words after it follow.
  const std::string huge(90, 'h');
  EXPECT_EQ(FoldToScreen("copie de " + huge + " para a pasta"),
            "copie de\n  " + huge + "\n  para a pasta");
  // Every line of a long text of short words fits, and no word is lost or cut.
  std::string words = "palavra0";
  for (int k = 1; k < 100; ++k) words += " palavra" + std::to_string(k);
  std::istringstream lines(FoldToScreen(words));
  std::string line, rejoined;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), kScreenColumns) << line;
    rejoined += rejoined.empty() ? line : " " + line.substr(2);
  }
  EXPECT_EQ(rejoined, words);
}

}  // namespace

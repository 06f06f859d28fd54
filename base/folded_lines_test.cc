// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/folded_lines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// The pieces one after the other (appended, not added: g++ 12 warns falsely on a literal added
// to a temporary string in an optimised build).
std::string Joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

TEST(FoldToScreen, LinesThatFitAreKeptByteForByte) {
  for (const std::string& text : {std::string(""), std::string("\n"), std::string("a  b\n\n  c\n"),
                                  Joined({std::string(80, 'x'), "\n"})}) {
    EXPECT_EQ(FoldToScreen(text), text);
  }
}

TEST(FoldToScreen, ALongLineIsFoldedAtBlanksWithinTheScreen) {
  const std::string folder = Joined({"/opt/", std::string(40, 'p'), "/share/drenagem"});
  const std::string note =
      Joined({"drenagem: falta GUMBEL.TXT na pasta atual; copie de ", folder, "\n"});
  EXPECT_EQ(FoldToScreen(note),
            Joined({"drenagem: falta GUMBEL.TXT na pasta atual; copie de\n  ", folder, "\n"}));
  // A word longer than the screen stays whole on a line of its own; the words after it follow.
  const std::string huge(90, 'h');
  EXPECT_EQ(FoldToScreen(Joined({"copie de ", huge, " para a pasta"})),
            Joined({"copie de\n  ", huge, "\n  para a pasta"}));
  // Every line of a long text of short words fits, and no word is lost or cut.
  std::string words = "palavra0";
  for (int k = 1; k < 100; ++k) {
    words += " palavra";
    words += std::to_string(k);
  }
  std::istringstream lines(FoldToScreen(words));
  std::string line, rejoined;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), kScreenColumns) << line;
    if (!rejoined.empty()) {
      rejoined += ' ';
      line.erase(0, 2);  // the follow-on indent
    }
    rejoined += line;
  }
  EXPECT_EQ(rejoined, words);
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The likely cause of a malformed number, and the line that tells it, within 80 columns.
#include "base/number_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NumberFaults, TheLikelyCauseOfEachText) {
  const struct {
    const char* text;
    NumberSyntax syntax;
    NumberFault fault;
  } cases[] = {
      {"\xEF\xBB\xBF"
       "1.058",
       NumberSyntax::kReal, NumberFault::kByteOrderMark},
      {"2,5", NumberSyntax::kReal, NumberFault::kDecimalComma},
      {"1,0", NumberSyntax::kInteger, NumberFault::kDecimalComma},
      {"5\xC3\xA1", NumberSyntax::kReal, NumberFault::kNotAscii},
      {"3.5metros", NumberSyntax::kReal, NumberFault::kLetter},
      {"inf", NumberSyntax::kReal, NumberFault::kLetter},
      {"0x10", NumberSyntax::kReal, NumberFault::kLetter},
      {"$1G", NumberSyntax::kInteger, NumberFault::kLetter},
      {"4.0", NumberSyntax::kInteger, NumberFault::kNotAnInteger},
      {"1e3", NumberSyntax::kInteger, NumberFault::kNotAnInteger},
      {"2147483648", NumberSyntax::kInteger, NumberFault::kIntegerTooLarge},
      {"-99999999999", NumberSyntax::kInteger, NumberFault::kIntegerTooLarge},
      {"$1FFFFFFFF", NumberSyntax::kInteger, NumberFault::kIntegerTooLarge},
      {"1e999", NumberSyntax::kReal, NumberFault::kRealOutOfRange},
      {"-1e400", NumberSyntax::kReal, NumberFault::kRealOutOfRange},
      {"+", NumberSyntax::kReal, NumberFault::kNotANumber},
      {"1.2.3", NumberSyntax::kReal, NumberFault::kNotANumber},
      {"1e", NumberSyntax::kReal, NumberFault::kNotANumber},
      {"--1", NumberSyntax::kInteger, NumberFault::kNotANumber},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FaultOfNumber(c.text, c.syntax, false), c.fault) << c.text;
  }
  EXPECT_EQ(FaultOfNumber(std::string(4096, '9'), NumberSyntax::kReal, true),
            NumberFault::kTooLong);
  // The mark comes first: it is what makes a good number malformed.
  EXPECT_EQ(FaultOfNumber("\xEF\xBB\xBF"
                          "2,5",
                          NumberSyntax::kReal, false),
            NumberFault::kByteOrderMark);
}

// The place is given as much room as the line leaves; the text is cut to 16 characters, with
// its bytes outside printable ASCII shown as '?' and the mark left out.
TEST(NumberFaults, TheLineFitsTheScreen) {
  std::size_t roomGiven = 0;
  const auto place = [&](std::size_t width) {
    roomGiven = width;
    return std::string(width, 'p');
  };
  const std::string line =
      MalformedNumberLine(std::string(100, '9') + "\x01", NumberFault::kTooLong, place);
  EXPECT_EQ(line.size(), kScreenColumns + 1);  // the whole width, then the line end
  EXPECT_EQ(line, "drenagem: " + std::string(roomGiven, 'p') + ": \"" + std::string(16, '9') +
                      "...\" e longo demais.\n");
  EXPECT_EQ(MalformedNumberLine("\xEF\xBB\xBF"
                                "1.058",
                                NumberFault::kByteOrderMark,
                                [](std::size_t) { return std::string("GUMBEL.TXT, linha 1"); }),
            "drenagem: GUMBEL.TXT, linha 1: \"1.058\" tem a marca BOM do UTF-8.\n");
  EXPECT_EQ(MalformedNumberLine("4\xC3\xA1\t", NumberFault::kNotAscii,
                                [](std::size_t) { return std::string("x"); }),
            "drenagem: x: \"4???\" tem acento ou simbolo.\n");
}

}  // namespace

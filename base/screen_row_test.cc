// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the cursor's row, as the line editor takes it for the prompt.
#include "base/screen_row.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

namespace {

TEST(ScreenRow, TheRowIsWhatFollowsTheLastLineEndClearOrCursorMove) {
  struct Case {
    std::string written;
    std::string row;
  };
  const Case cases[] = {
      {"Valor de A = ", "Valor de A = "},
      {"Valor de A = 60\nValor de B = ", "Valor de B = "},
      {"menu\n\n                               OPCAO: ", "                               OPCAO: "},
      {"old row\x1b[2J\x1b[H? ", "? "},  // the screen cleared at a terminal
      {"old row\f? ", "? "},             // ... and off one
      {"\x1b[12;1Hcard row\x1b[0m", "card row"},
      {"abc\rxy", "xy"},
      {"\x1b[0m\x1b[?25hN: \x1b[97;42m", "N: "},  // colours and the cursor flag are not text
      {"\x1b[2JN: ", "N: "},                      // an erase alone leaves the cursor where it was
      {"12\b\bN: ", "N: "},
      {"\x1b"
       "7a\x1b"
       "8",
       "a"},  // two-character escapes
      {"tab\there", "tabhere"},
      {"", ""},
  };
  for (const Case& c : cases) {
    std::stringbuf terminal;
    ScreenRow row(terminal);
    std::ostream screen(&row);
    screen << c.written;
    screen.flush();
    EXPECT_EQ(row.Text(), c.row) << c.written;
    EXPECT_EQ(terminal.str(), c.written);  // every byte passed on as it was
  }
}

TEST(ScreenRow, CharactersAndNumbersWrittenOneByOneCountToo) {
  std::stringbuf terminal;
  ScreenRow row(terminal);
  std::ostream screen(&row);
  screen << "x\nValor" << ' ' << -12 << '=';
  EXPECT_EQ(row.Text(), "Valor -12=");
  row.StartRow();
  EXPECT_EQ(row.Text(), "");
  screen << "N: ";
  EXPECT_EQ(row.Text(), "N: ");
  EXPECT_EQ(terminal.str(), "x\nValor -12=N: ");
}

}  // namespace

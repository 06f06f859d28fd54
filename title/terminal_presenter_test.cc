// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics screen on a terminal: when it can be shown, the rendering, the presenter's
// sequences and the keyboard's echo.
#include "title/terminal_presenter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/pseudo_terminal.h"
#include "tests/scripted_console.h"
#include "title/title_screen.h"
#include "title/title_test_support.h"

namespace {

TEST(TerminalGraphics, WhichTerminalsShowGraphicsAndAtWhatSize) {
  struct Case {
    const char* term;
    std::optional<TerminalSize> reported;
    std::optional<TerminalSize> shown;
  };
  const Case cases[] = {
      {"xterm-256color", TerminalSize{132, 43}, TerminalSize{132, 43}},
      {"linux", std::nullopt, TerminalSize{80, 25}},
      {"xterm", TerminalSize{20, 10}, TerminalSize{20, 10}},
      {"xterm", TerminalSize{19, 40}, std::nullopt},
      {"xterm", TerminalSize{80, 9}, std::nullopt},
      {"dumb", TerminalSize{80, 25}, std::nullopt},
      {"", TerminalSize{80, 25}, std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<TerminalSize> shown = GraphicsSizeFor(c.term, c.reported);
    ASSERT_EQ(shown.has_value(), c.shown.has_value()) << c.term;
    if (shown) {
      EXPECT_EQ(shown->columns, c.shown->columns) << c.term;
      EXPECT_EQ(shown->rows, c.shown->rows) << c.term;
    }
  }
}

// A rendered screen read back: per terminal row, per cell its background (ANSI colour number
// 0..15, or -1 when none was set), its foreground and its braille dot pattern.
struct Cell {
  int background = -1;
  int foreground = -1;
  unsigned dots = 0;
};

std::vector<std::vector<Cell>> ReadRendering(const std::string& text) {
  std::vector<std::vector<Cell>> rows;
  int background = -1;
  int foreground = -1;
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == 0x1b) {
      const std::size_t end = text.find_first_of("Hm", i);
      if (end == std::string::npos) {
        ADD_FAILURE() << "unterminated sequence";
        break;
      }
      const std::string parameters = text.substr(i + 2, end - i - 2);
      if (text[end] == 'H') {
        EXPECT_EQ(parameters, std::to_string(rows.size() + 1) + ";1");
        rows.emplace_back();
      } else {
        std::istringstream numbers(parameters);
        std::string number;
        while (std::getline(numbers, number, ';')) {
          const int n = number.empty() ? 0 : std::stoi(number);
          if (n == 0) background = foreground = -1;
          if (n >= 30 && n <= 37) foreground = n - 30;
          if (n >= 90 && n <= 97) foreground = n - 90 + 8;
          if (n >= 40 && n <= 47) background = n - 40;
          if (n >= 100 && n <= 107) background = n - 100 + 8;
        }
      }
      i = end + 1;
    } else if (c == ' ') {
      rows.back().push_back(Cell{background, foreground, 0});
      ++i;
    } else {
      EXPECT_EQ(c, 0xE2) << "not a braille character";
      const unsigned dots = ((static_cast<unsigned char>(text[i + 1]) - 0xA0u) << 6) |
                            (static_cast<unsigned char>(text[i + 2]) - 0x80u);
      rows.back().push_back(Cell{background, foreground, dots});
      i += 3;
    }
  }
  return rows;
}

constexpr int kAnsiGreen = 2;
constexpr int kAnsiRed = 1;
constexpr int kAnsiBlue = 4;
constexpr int kAnsiMagenta = 5;
constexpr int kAnsiWhite = 15;

TEST(TerminalGraphics, TheCardFillsTheTerminalWithItsQuartersAtTheCorners) {
  const Framebuffer card = DrawCard();
  for (TerminalSize size : {TerminalSize{80, 25}, TerminalSize{20, 10}, TerminalSize{200, 60}}) {
    const auto rows = ReadRendering(RenderFramebuffer(card, size));
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(size.rows)) << size.columns;
    for (const auto& row : rows) ASSERT_EQ(row.size(), static_cast<std::size_t>(size.columns));
    EXPECT_EQ(rows.front().front().background, kAnsiGreen) << size.columns;
    EXPECT_EQ(rows.front().back().background, kAnsiRed) << size.columns;
    EXPECT_EQ(rows.back().front().background, kAnsiBlue) << size.columns;
    EXPECT_EQ(rows.back().back().background, kAnsiMagenta) << size.columns;
  }
  EXPECT_TRUE(RenderFramebuffer(card, {80, 25}).ends_with("\x1b[0m"));
}

// At 80 x 25 a cell is 8 by 19.2 pixels and a dot 4 by 4.8: column 319 is the right dot
// column of cell column 39, and row 239 the second dot row of cell row 12.
TEST(TerminalGraphics, TheCrossShowsAsWhiteDotsAt80By25) {
  const auto rows = ReadRendering(RenderFramebuffer(DrawCard(), {80, 25}));
  ASSERT_EQ(rows.size(), 25u);
  for (int row = 0; row < 25; ++row) {
    if (row == 11 || row == 12) continue;  // where "D E" meets the cross
    const Cell& cell = rows[static_cast<std::size_t>(row)][39];
    EXPECT_EQ(cell.foreground, kAnsiWhite) << "row " << row;
    EXPECT_EQ(cell.dots, 0x08u | 0x10u | 0x20u | 0x80u) << "row " << row;
    EXPECT_EQ(cell.background, row < 12 ? kAnsiGreen : kAnsiBlue) << "row " << row;
  }
  for (int column = 0; column < 80; ++column) {
    if (column >= 34 && column <= 44) continue;  // "D E" again
    const Cell& cell = rows[12][static_cast<std::size_t>(column)];
    EXPECT_EQ(cell.foreground, kAnsiWhite) << "column " << column;
    EXPECT_EQ(cell.dots, 0x02u | 0x10u) << "column " << column;
  }
  // A quarter away from the texts and the cross is plain colour.
  EXPECT_EQ(rows[2][10].dots, 0u);
  EXPECT_EQ(rows[2][10].background, kAnsiGreen);
}

TEST(TerminalGraphics, ThePresenterEntersAndLeavesGraphicsOnATerminalOnly) {
  const Framebuffer card = DrawCard();
  {
    std::istringstream keys;
    std::ostringstream screen;
    Console console(keys, screen, ConsoleSetup{true, true});
    TerminalPresenter presenter(console, TerminalSize{80, 25});
    ASSERT_TRUE(presenter.Open());
    EXPECT_EQ(screen.str(), "\x1b[?25l\x1b[0;40m\x1b[2J");
    screen.str("");
    presenter.Show(card);
    EXPECT_EQ(screen.str(), RenderFramebuffer(card, {80, 25}));
    screen.str("");
    presenter.Close();
    EXPECT_EQ(screen.str(), "\x1b[0m\x1b[2J\x1b[H\x1b[?25h");  // text mode, cursor shown
  }
  {
    std::istringstream keys;
    std::ostringstream screen;
    Console console(keys, screen, ConsoleSetup{false, false});
    TerminalPresenter presenter(console);  // off a terminal: drawn off screen
    ASSERT_TRUE(presenter.Open());
    presenter.Show(card);
    presenter.Close();
    EXPECT_EQ(screen.str(), "");
  }
}

TEST(TerminalGraphics, AsciiStrokesByTheShapeOfTheirDots) {
  // Braille bits: left column 0x01 0x02 0x04 0x40 from the top, right column 0x08 0x10 0x20 0x80.
  struct Case {
    unsigned dots;
    char shown;
  };
  const Case cases[] = {
      {0x00, ' '},
      {0x08 | 0x10 | 0x20 | 0x80, '|'},  // the right column: a vertical line
      {0x01 | 0x02 | 0x04, '|'},
      {0x02 | 0x10, '-'},  // the second dot row: a horizontal line
      {0x01 | 0x08, '-'},
      {0x40 | 0x80, '_'},  // the bottom dot row
      {0x08 | 0x10 | 0x20 | 0x80 | 0x02, '+'},
      {0xFF, '#'},
      {0x3F, '#'},
      {0x40, '.'},
      {0x04 | 0x80, '.'},
      {0x01, '\''},
      {0x01 | 0x20, ':'},
  };
  for (const Case& c : cases) EXPECT_EQ(AsciiStroke(c.dots), c.shown) << std::hex << c.dots;
}

// Outside a UTF-8 character set the card is plain ASCII: the same cells, the same colours, each
// braille pattern replaced by its ASCII stroke.
TEST(TerminalGraphics, TheAsciiCardIsTheBrailleCardWithAsciiStrokes) {
  const Framebuffer card = DrawCard();
  for (TerminalSize size : {TerminalSize{80, 25}, TerminalSize{20, 10}, TerminalSize{133, 41}}) {
    const std::string ascii = RenderFramebuffer(card, size, StrokeGlyphs::kAscii);
    for (const char c : ascii) ASSERT_LT(static_cast<unsigned char>(c), 128u) << size.columns;
    std::string expected;
    const std::string braille = RenderFramebuffer(card, size, StrokeGlyphs::kBraille);
    for (std::size_t i = 0; i < braille.size(); ++i) {
      if (static_cast<unsigned char>(braille[i]) != 0xE2) {
        expected += braille[i];
        continue;
      }
      expected += AsciiStroke(((static_cast<unsigned char>(braille[i + 1]) - 0xA0u) << 6) |
                              (static_cast<unsigned char>(braille[i + 2]) - 0x80u));
      i += 2;
    }
    EXPECT_EQ(ascii, expected) << size.columns;
  }
  // The cross at 80 x 25 (column 39, row 12), away from "D E".
  std::vector<std::string> rows;
  const std::string ascii = RenderFramebuffer(card, {80, 25}, StrokeGlyphs::kAscii);
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    if (ascii[i] != '\x1b') {
      rows.back() += ascii[i];
      continue;
    }
    i = ascii.find_first_of("Hm", i);
    if (ascii[i] == 'H') rows.emplace_back();  // each row begins with a cursor move
  }
  ASSERT_EQ(rows.size(), 25u);
  for (const std::string& row : rows) ASSERT_EQ(row.size(), 80u);
  EXPECT_EQ(rows[0][39], '|');
  EXPECT_EQ(rows[24][39], '|');
  EXPECT_EQ(rows[12][0], '-');
  EXPECT_EQ(rows[12][79], '-');
  EXPECT_EQ(rows[2][10], ' ');
}

// A resize while the card waits draws it again at the size the terminal then reports (none
// here, off a terminal: the size it had); the whole wait is asked of the clock whatever happens.
TEST(TerminalGraphics, AResizeDuringTheWaitDrawsTheScreenAgain) {
  const Framebuffer card = DrawCard();
  std::istringstream keys;
  std::ostringstream screen;
  InstantClock clock;  // takes the resize already pending, as the real one would
  Console console(keys, screen, ConsoleSetup{true, true, &clock});
  TerminalPresenter presenter(console, TerminalSize{80, 25});
  ASSERT_TRUE(presenter.Open());
  presenter.Show(card);
  screen.str("");
  raise(SIGWINCH);  // held back until the wait takes it
  presenter.Wait(console, 300);
  EXPECT_EQ(screen.str(),
            "\x1b[0;40m\x1b[2J" +
                RenderFramebuffer(card, Terminal().ReportedSize().value_or(TerminalSize{80, 25})));
  screen.str("");
  presenter.Wait(console, 50);
  EXPECT_EQ(screen.str(), "");  // no resize, nothing drawn
  EXPECT_EQ(clock.Waits(), (std::vector<int>{300, 50}));
  presenter.Close();
  sigset_t blocked;
  pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  EXPECT_EQ(sigismember(&blocked, SIGWINCH), 0);  // resizes are left alone again
}

TEST_F(PseudoTerminal, KeysTypedWhileEchoIsOffAreNotEchoedAndStayQueued) {
  const tcflag_t before = LocalModes();
  ASSERT_NE(before & ECHO, 0u);
  {
    const KeyboardEchoOff quiet(slave_);
    EXPECT_EQ(LocalModes() & ECHO, 0u);
    EXPECT_NE(LocalModes() & ICANON, 0u);
    Type("12\n");
    EXPECT_EQ(Pending(master_), "");
  }
  EXPECT_EQ(LocalModes(), before);
  EXPECT_EQ(Pending(slave_), "12\n");
  Type("3\n");
  EXPECT_EQ(Pending(master_), "3\r\n");  // echoing again
}

TEST_F(PseudoTerminal, EchoComesBackWhenTheProgramStopsMeanwhile) {
  const tcflag_t before = LocalModes();
  try {
    const KeyboardEchoOff quiet(slave_);
    StopProgram(kExitEndOfInput, "stopped\n");
  } catch (const ProgramStop&) {
  }
  EXPECT_EQ(LocalModes(), before);
}

TEST(KeyboardEcho, AnythingButATerminalIsLeftAlone) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  { const KeyboardEchoOff quiet(pipeEnds[0]); }
  { const KeyboardEchoOff quiet(-1); }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

}  // namespace

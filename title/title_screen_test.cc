// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title card: its pixels, its order of operations, and a display that does not open.
#include "title/title_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "tests/scripted_console.h"
#include "title/terminal_presenter.h"
#include "title/title_test_support.h"

namespace {

TEST(TitleScreen, PixelsOfTheCardOnA640By480Screen) {
  const Framebuffer card = DrawCard();
  const int mx = 319;
  const int my = 239;
  for (int y = 0; y < 480; ++y) {
    EXPECT_EQ(card.At(0, y), y == my ? kWhite : kBlack) << "column 0, y " << y;
    EXPECT_EQ(card.At(mx, y), kWhite) << "column 319, y " << y;
  }
  for (int x = 0; x < 640; ++x) EXPECT_EQ(card.At(x, my), kWhite) << "row 239, x " << x;
  EXPECT_EQ(card.At(639, 479), kMagenta);
  EXPECT_EQ(card.At(1, 0), kGreen);
  EXPECT_EQ(card.At(639, 0), kRed);
  EXPECT_EQ(card.At(1, 479), kBlue);
  // Away from the texts each quarter is its colour up to the cross.
  EXPECT_EQ(card.At(318, 238), kGreen);
  EXPECT_EQ(card.At(320, 238), kRed);
  EXPECT_EQ(card.At(318, 240), kBlue);
  EXPECT_EQ(card.At(320, 260), kMagenta);
  // The texts are white strokes on the quarters.
  EXPECT_EQ(card.At(20 + 5, 100), kWhite);   // the stem of the first D
  EXPECT_EQ(card.At(20 + 20, 100), kGreen);  // the blank after it
}

TEST(TitleScreen, AFailedDisplayEndsTheProgramAtTheFirstPixel) {
  NoDisplay output;
  GraphicsDisplay display(output);
  const ScriptedRun run = RunScripted("", [&](Console& console) {
    ShowTitleScreen(console, display);
    WriteText(console, "dialogue of option 1");
  });
  EXPECT_EQ(run.Status(), 1);
  EXPECT_EQ(run.screen, "Erro: modo grafico nao inicializado.\n");
}

// A terminal that cannot show graphics (a dumb or tiny terminal) is a display that fails.
TEST(TitleScreen, ATerminalWithoutGraphicsIsAFailedDisplay) {
  std::istringstream keys;
  std::ostringstream screen;
  Console console(keys, screen, ConsoleSetup{true, false});
  TerminalPresenter presenter(console, std::nullopt);
  GraphicsDisplay display(presenter);
  const std::optional<ProgramStop> stop = StopOf([&] { ShowTitleScreen(console, display); });
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->status, kExitGraphics);
  EXPECT_EQ(stop->line, "Erro: modo grafico nao inicializado.\n");
  EXPECT_EQ(screen.str(), "");
}

// Off a terminal the card is drawn off screen: nothing reaches the screen, the keyboard is not
// read, and the clock is still asked for the seven seconds, once.
TEST(TitleScreen, OffATerminalNothingIsShownButTheWaitIsKept) {
  std::istringstream keys("10\n");
  std::ostringstream screen;
  InstantClock clock;
  Console console(keys, screen, ConsoleSetup{false, false, &clock});
  ShowTitleScreen(console);
  EXPECT_EQ(clock.Waits(), std::vector<int>{7000});
  EXPECT_EQ(screen.str(), "");
  EXPECT_EQ(ReadIntegerNumber(console), 10);
}

}  // namespace

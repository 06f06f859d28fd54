// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The title card: four coloured quarters, a white cross and the program's name, for seven
// seconds.
#include "title/title_screen.h"

#include "title/terminal_presenter.h"

void ShowTitleScreen(Console& console) {
  TerminalPresenter presenter(console);
  GraphicsDisplay display(presenter);
  ShowTitleScreen(console, display);
}

void ShowTitleScreen(Console& console, GraphicsDisplay& display) {
  display.Open();
  const int mx = display.MaxX() / 2;
  const int my = display.MaxY() / 2;

  // The quarters, pixel by pixel, column by column; the left ones leave column 0 black.
  for (int x = mx; x <= display.MaxX(); ++x) {
    for (int y = my; y <= display.MaxY(); ++y) display.SetPixel(x, y, kMagenta);
  }
  for (int x = mx; x >= 1; --x) {
    for (int y = my; y >= 0; --y) display.SetPixel(x, y, kGreen);
  }
  for (int x = mx; x <= display.MaxX(); ++x) {
    for (int y = my; y >= 0; --y) display.SetPixel(x, y, kRed);
  }
  for (int x = mx; x >= 1; --x) {
    for (int y = my; y <= display.MaxY(); ++y) display.SetPixel(x, y, kBlue);
  }

  display.DrawLine(0, my, display.MaxX(), my);
  display.DrawLine(mx, 0, mx, display.MaxY());

  display.SetTextJustification(HorizontalJustification::kLeft, VerticalJustification::kTop);
  display.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, 5);
  display.DrawText(20, 100, "D R E N A G E M");
  display.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, 3);
  display.DrawText(280, 225, "D E");
  display.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, 4);
  display.DrawText(20, 350, "A E R O P O R T O S");
  display.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, 2);
  display.DrawText(450, 450, "Ten Quarm");

  // Keys typed while the card shows are not echoed onto it; they wait for the next read.
  {
    const KeyboardEchoOff quiet = console.Term().QuietKeyboard(console.Setup().keyboardIsTerminal);
    display.ShowFrame();
    display.Wait(console, 7000);  // the card drawn again when the terminal is resized
  }
  display.Close();
}

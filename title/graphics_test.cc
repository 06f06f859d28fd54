// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing operations of the graphics display.
#include "title/graphics.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/scripted_console.h"
#include "title/title_test_support.h"

namespace {

// The smallest box holding every pixel of the colour; empty (right < left) when there is none.
struct Box {
  // The limits start inside out, so the first matching pixel replaces all four through min and
  // max.
  int left = kScreenWidth, top = kScreenHeight, right = -1, bottom = -1;
};

Box PixelsOf(const Framebuffer& frame, Colour colour) {
  Box box;
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      if (frame.At(x, y) != colour) continue;
      box.left = std::min(box.left, x);
      // Right and bottom are the last matching pixels themselves, not one past them.
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

class Drawing : public ::testing::Test {
 protected:
  void SetUp() override { display_.Open(); }
  int Count(Colour colour) const {
    int count = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      // Each comparison adds 0 or 1.
      for (int x = 0; x < kScreenWidth; ++x) count += display_.Frame().At(x, y) == colour;
    }
    return count;
  }
  // Must be declared before display_, which keeps a reference to it and may call its Close on
  // destruction; members are destroyed in reverse order.
  RecordingOutput output_;  // drawn off screen
  GraphicsDisplay display_{output_};
};

TEST_F(Drawing, OpenGivesABlack640By480ScreenAndDrawsInWhite) {
  EXPECT_EQ(display_.MaxX(), 639);
  EXPECT_EQ(display_.MaxY(), 479);
  EXPECT_EQ(Count(kBlack), kScreenWidth * kScreenHeight);
  // A line of a single point, drawn without setting a colour, shows the colour that Open chose.
  display_.DrawLine(3, 4, 3, 4);
  EXPECT_EQ(display_.Frame().At(3, 4), kWhite);
  display_.SetPixel(5, 6, kBrown);
  display_.SetPixel(-1, 0, kRed);  // outside: not drawn
  // One past the last column and the last row, the nearest point beyond the far corner.
  display_.SetPixel(640, 480, kRed);
  EXPECT_EQ(display_.Frame().At(5, 6), kBrown);
  EXPECT_EQ(Count(kRed), 0);
}

TEST_F(Drawing, LinesJoinTheirEndsWithOnePixelPerStepOfTheLongerAxis) {
  struct Case {
    int x1, y1, x2, y2;
  };
  // The cases cover a horizontal, a vertical, a gentle slope in both directions, a steep one, an
  // exact diagonal and one running down to the left, so each sign of step is taken.
  for (const Case& line :
       {Case{0, 239, 639, 239}, Case{319, 0, 319, 479}, Case{10, 10, 40, 20}, Case{40, 20, 10, 10},
        Case{5, 5, 8, 30}, Case{0, 0, 50, 50}, Case{60, 5, 20, 9}}) {
    // Opening again blackens the screen, so the counts below see only this line.
    display_.Open();
    display_.DrawLine(line.x1, line.y1, line.x2, line.y2);
    const Framebuffer& frame = display_.Frame();
    EXPECT_EQ(frame.At(line.x1, line.y1), kWhite);
    EXPECT_EQ(frame.At(line.x2, line.y2), kWhite);
    const int dx = std::abs(line.x2 - line.x1);
    const int dy = std::abs(line.y2 - line.y1);
    // From (10, 10) to (40, 20) the longer axis has 30 steps, hence 31 pixels; a gap or a doubled
    // step on the shorter axis would change the count.
    EXPECT_EQ(Count(kWhite), std::max(dx, dy) + 1) << line.x1 << "," << line.y1;
    const Box box = PixelsOf(frame, kWhite);
    EXPECT_EQ(box.left, std::min(line.x1, line.x2));
    EXPECT_EQ(box.right, std::max(line.x1, line.x2));
    EXPECT_EQ(box.top, std::min(line.y1, line.y2));
    EXPECT_EQ(box.bottom, std::max(line.y1, line.y2));
  }
}

TEST_F(Drawing, LinesLeavingTheScreenDrawTheirInsidePart) {
  display_.SetDrawingColour(kYellow);
  // The line walks 801 points, of which x = 0 to 639 fall on the screen.
  display_.DrawLine(-100, 10, 700, 10);
  EXPECT_EQ(Count(kYellow), kScreenWidth);
}

// The extents of the title card's texts are the bounding boxes of their character cells; the
// strokes stay inside them and the background shows through.
TEST_F(Drawing, TextCellsAreEightTimesTheSizeAndHoldTheirStrokes) {
  struct Case {
    int size, x, y;
    std::string text;
    int width, height;
  };
  // Widths count the blanks between letters: "D R E N A G E M" has 15 characters, so 15 * 8 * 5 =
  // 600 wide and 8 * 5 = 40 high.
  for (const Case& text :
       {Case{5, 20, 100, "D R E N A G E M", 600, 40}, Case{3, 280, 225, "D E", 72, 24},
        Case{4, 20, 350, "A E R O P O R T O S", 608, 32},
        Case{2, 450, 450, "Ten Quarm", 144, 16}}) {
    display_.Open();
    for (int x = 0; x < kScreenWidth; ++x) {
      // A filled background makes visible any cell pixel that DrawText would paint black; on the
      // black screen left by Open it would go unnoticed.
      for (int y = 0; y < kScreenHeight; ++y) display_.SetPixel(x, y, kCyan);
    }
    display_.SetTextJustification(HorizontalJustification::kLeft, VerticalJustification::kTop);
    display_.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, text.size);
    EXPECT_EQ(display_.TextWidth(text.text), text.width) << text.text;
    EXPECT_EQ(display_.TextHeight(text.text), text.height) << text.text;
    display_.DrawText(text.x, text.y, text.text);
    const Box box = PixelsOf(display_.Frame(), kWhite);
    EXPECT_GE(box.left, text.x) << text.text;
    // Strictly less, because x + width is the first column after the last cell.
    EXPECT_LT(box.right, text.x + text.width) << text.text;
    EXPECT_GE(box.top, text.y) << text.text;
    EXPECT_LT(box.bottom, text.y + text.height) << text.text;
    // White and cyan together must fill the screen, so no pixel has taken a third colour.
    EXPECT_EQ(Count(kWhite) + Count(kCyan), kScreenWidth * kScreenHeight) << text.text;
    // Each font pixel becomes a size by size block, 25 pixels at size 5. This holds because all
    // the cases lie wholly on the screen; clipping could cut blocks.
    EXPECT_EQ(Count(kWhite) % (text.size * text.size), 0) << "strokes magnified n by n";
  }
}

TEST_F(Drawing, JustificationPlacesTheTextBoxAroundThePoint) {
  struct Case {
    HorizontalJustification horizontal;
    VerticalJustification vertical;
    int left, top;  // of the text box "MM" at size 2 (32 by 16) drawn at (100, 100)
  };
  using H = HorizontalJustification;
  using V = VerticalJustification;
  // The box is 32 by 16, so centring moves it by 16 and 8, to (84, 92), and right and bottom by 32
  // and 16, to (68, 84).
  for (const Case& c : {Case{H::kLeft, V::kTop, 100, 100}, Case{H::kCentre, V::kCentre, 84, 92},
                        Case{H::kRight, V::kBottom, 68, 84}}) {
    display_.Open();
    display_.SetTextJustification(c.horizontal, c.vertical);
    display_.SetTextStyle(TextFont::kBitmap8x8, TextDirection::kHorizontal, 2);
    display_.DrawText(100, 100, "MM");
    const Box box = PixelsOf(display_.Frame(), kWhite);
    // M fills glyph columns 1 to 5 and rows 0 to 6.
    EXPECT_EQ(box.left, c.left + 2);
    // The second M starts 16 pixels on, and its column 5 at size 2 covers pixels 10 and 11 of that
    // cell.
    EXPECT_EQ(box.right, c.left + 16 + 11);
    EXPECT_EQ(box.top, c.top);
    // Row 6 at size 2 covers pixel rows 12 and 13.
    EXPECT_EQ(box.bottom, c.top + 13);
  }
}

TEST(GraphicsNotOpened, TheFirstDrawingEndsTheProgramWithItsLine) {
  // One operation a run, because the first drawing ends the dialogue and a second would not be
  // reached.
  for (int operation = 0; operation < 3; ++operation) {
    NoDisplay output;
    GraphicsDisplay display(output);
    const ScriptedRun run = RunScripted("", [&](Console&) {
      // Open must return normally here, and MaxX must answer, although the output has no display;
      // only the drawing stops the program.
      display.Open();
      EXPECT_EQ(display.MaxX(), 639);
      if (operation == 0) display.SetPixel(0, 0, kBlue);
      if (operation == 1) display.DrawLine(0, 0, 5, 5);
      if (operation == 2) display.DrawText(0, 0, "A");
      // Reached only if the drawing returned instead of raising the stop.
      ADD_FAILURE() << "drew without a display";
    });
    EXPECT_EQ(run.Status(), kExitGraphics);
    // RunScripted hands the stop to EndProgram before it reads the screen, so the line is part of
    // the text compared.
    EXPECT_EQ(run.screen, "Erro: modo grafico nao inicializado.\n");
  }
}

}  // namespace

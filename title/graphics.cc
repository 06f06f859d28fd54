// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing operations on the screen: pixels, Bresenham lines and bitmap text.
#include "title/graphics.h"

#include <cstdlib>
#include <string>

#include "base/console.h"
#include "title/bitmap_font.h"

// ---------------------------------------------------------------------------------------------
// Screen

Framebuffer::Framebuffer()
    : pixels_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kBlack) {}

Colour Framebuffer::At(int x, int y) const {
  // Tested before the casts below, which would turn a negative coordinate into a huge index.
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return kBlack;
  // Rows lie one after another, and Set must use the same formula: the point (5, 6) is at 6 * 640
  // + 5 = 3845.
  return pixels_[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)];
}

void Framebuffer::Set(int x, int y, Colour colour) {
  // DrawLine and DrawText do no clipping of their own; they hand over points off the screen and
  // count on this return.
  if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
  pixels_[static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x)] = colour;
}

// ---------------------------------------------------------------------------------------------
// Output

void GraphicsOutput::Wait(Console& console, int ms) { console.WaitMilliseconds(ms); }

// ---------------------------------------------------------------------------------------------
// Display

GraphicsDisplay::GraphicsDisplay(GraphicsOutput& output) : output_(output) {}

// A destructor must not throw: a screen that fails here has already stopped the program.
GraphicsDisplay::~GraphicsDisplay() {
  try {
    if (open_) output_.Close();
  } catch (...) {
  }
}

void GraphicsDisplay::Open() {
  // Reopening closes the output first, so that each successful Open of it is paired with a Close.
  if (open_) output_.Close();
  frame_ = Framebuffer();
  drawingColour_ = kWhite;
  horizontal_ = HorizontalJustification::kLeft;
  vertical_ = VerticalJustification::kTop;
  textSize_ = 1;
  // A false result is only kept here; RequireOpen acts on it at the first drawing.
  open_ = output_.Open();
}

void GraphicsDisplay::Close() {
  if (!open_) return;
  // Cleared before the call, so that if the output's Close throws, the destructor does not close
  // it again.
  open_ = false;
  output_.Close();
}

void GraphicsDisplay::RequireOpen() const {
  if (!open_) StopProgram(kExitGraphics, std::string(kGraphicsNotInitialised));
}

void GraphicsDisplay::SetDrawingColour(Colour colour) { drawingColour_ = colour; }

void GraphicsDisplay::SetPixel(int x, int y, Colour colour) {
  RequireOpen();
  frame_.Set(x, y, colour);
}

// Bresenham's line: one pixel per step along the major axis, the error term deciding the
// steps along the minor axis.
void GraphicsDisplay::DrawLine(int x1, int y1, int x2, int y2) {
  RequireOpen();
  const int dx = std::abs(x2 - x1);
  // Kept negative or zero so that one error term serves both axes. From (0, 0) to (3, 1): dx = 3,
  // dy = -1, error = 2, and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  int x = x1;
  int y = y1;
  for (;;) {
    frame_.Set(x, y, drawingColour_);
    // Tested after the pixel is set, so the far end is drawn and a line whose ends coincide still
    // gives one pixel.
    if (x == x2 && y == y2) break;
    // Taken once, before either step: both tests must judge the same error, though the first one
    // changes it. When both hold, the step is diagonal.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void GraphicsDisplay::SetTextJustification(HorizontalJustification horizontal,
                                           VerticalJustification vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
}

void GraphicsDisplay::SetTextStyle(TextFont, TextDirection, int size) {
  // Sizes out of range are brought to the nearest limit: 0 becomes 1 and 12 becomes 10. Font and
  // direction are ignored, as each has a single value.
  textSize_ = size < 1 ? 1 : size > kLargestTextSize ? kLargestTextSize : size;
}

int GraphicsDisplay::TextWidth(std::string_view text) const {
  // Counts whole cells, blank columns included, so the strokes may end short of this width.
  return static_cast<int>(text.size()) * kGlyphSize * textSize_;
}

int GraphicsDisplay::TextHeight(std::string_view) const { return kGlyphSize * textSize_; }

void GraphicsDisplay::DrawText(int x, int y, std::string_view text) {
  RequireOpen();
  int left = x;
  // "MM" at size 2 is 32 pixels wide: at x = 100 it starts at 84 when centred and at 68 when
  // right-justified.
  if (horizontal_ == HorizontalJustification::kCentre) left -= TextWidth(text) / 2;
  if (horizontal_ == HorizontalJustification::kRight) left -= TextWidth(text);
  int top = y;
  if (vertical_ == VerticalJustification::kCentre) top -= TextHeight(text) / 2;
  if (vertical_ == VerticalJustification::kBottom) top -= TextHeight(text);
  const int n = textSize_;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every character advances a full cell, even one whose glyph is blank.
    const int cellLeft = left + static_cast<int>(i) * kGlyphSize * n;
    for (int row = 0; row < kGlyphSize; ++row) {
      const unsigned bits = GlyphRow(text[i], row);
      for (int column = 0; column < kGlyphSize; ++column) {
        // The mask starts at bit 7, the leftmost pixel, and moves right with the column. Clear
        // bits are skipped, not painted, which leaves the background as it was.
        if ((bits & (0x80u >> column)) == 0) continue;
        for (int dy = 0; dy < n; ++dy) {
          for (int dx = 0; dx < n; ++dx) {
            // Each set bit becomes an n by n block: at size 2, column 1 fills pixel columns 2 and
            // 3 of the cell.
            frame_.Set(cellLeft + column * n + dx, top + row * n + dy, drawingColour_);
          }
        }
      }
    }
  }
}

void GraphicsDisplay::ShowFrame() {
  RequireOpen();
  // Drawing changes only frame_; the output receives it here, so later strokes need another
  // ShowFrame.
  output_.Show(frame_);
}

void GraphicsDisplay::Wait(Console& console, int ms) { output_.Wait(console, ms); }

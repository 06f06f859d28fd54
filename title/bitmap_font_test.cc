// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The glyphs of the 8 x 8 bitmap font.
#include "title/bitmap_font.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

std::array<std::uint8_t, kGlyphSize> Glyph(char c) {
  std::array<std::uint8_t, kGlyphSize> rows{};
  for (int row = 0; row < kGlyphSize; ++row) rows[static_cast<std::size_t>(row)] = GlyphRow(c, row);
  return rows;
}

TEST(BitmapFont, EveryPrintableGlyphButTheBlankHasStrokesAndTheyAreAllDifferent) {
  std::set<std::array<std::uint8_t, kGlyphSize>> seen;
  for (int code = 33; code <= 126; ++code) {
    const auto glyph = Glyph(static_cast<char>(code));
    int pixels = 0;
    for (std::uint8_t bits : glyph) pixels += __builtin_popcount(bits);
    EXPECT_GT(pixels, 0) << static_cast<char>(code);
    EXPECT_TRUE(seen.insert(glyph).second) << static_cast<char>(code) << " repeats a glyph";
  }
}

TEST(BitmapFont, BlankNonPrintableAndOutsideRowsHaveNoStrokes) {
  for (char c : {' ', '\0', '\t', '\x7f', '\x80', '\xff'}) {
    for (int row = 0; row < kGlyphSize; ++row) EXPECT_EQ(GlyphRow(c, row), 0) << int(c);
  }
  EXPECT_EQ(GlyphRow('E', -1), 0);
  EXPECT_EQ(GlyphRow('E', kGlyphSize), 0);
}

// Bit 7 is the leftmost pixel, row 0 the top: L has its stem on the left and its foot at the
// bottom; the strokes keep the cell's first column free as the gap to the previous glyph.
TEST(BitmapFont, GlyphsAreUprightAndReadLeftToRight) {
  EXPECT_EQ(GlyphRow('L', 0), 0b01000000);
  EXPECT_EQ(GlyphRow('L', 6), 0b01111100);
  EXPECT_EQ(GlyphRow('L', 7), 0);
  EXPECT_EQ(GlyphRow('7', 0), 0b01111100);
  EXPECT_EQ(GlyphRow('7', 1), 0b00000100);
  EXPECT_EQ(GlyphRow('_', 7), 0b01111100);  // the descender row
  for (int code = 32; code <= 126; ++code) {
    for (int row = 0; row < kGlyphSize; ++row) {
      EXPECT_EQ(GlyphRow(static_cast<char>(code), row) & 0x80, 0) << static_cast<char>(code);
    }
  }
}

}  // namespace

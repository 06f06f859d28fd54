// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in 8 x 8 bitmap font of the graphics screen: one glyph for each printable ASCII
// character (codes 32 to 126).
//
//   kGlyphSize    the side of a glyph cell, in pixels
//   GlyphRow      one row of a glyph as 8 bits, bit 7 the leftmost pixel
#pragma once

#include <cstdint>

constexpr int kGlyphSize = 8;

// Row `row` (0 at the top, 0..7) of the glyph of c; a character outside the printable range,
// and a row outside the cell, are blank.
std::uint8_t GlyphRow(char c, int row);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics screen on a text terminal: cell colours for the areas, braille dots or ASCII
// characters for the strokes, scaled to the terminal's size.
//
//   GraphicsSizeFor       the size at which a terminal of a given type and size shows graphics
//   ProbeTerminal         the same for the console's terminal (its type and reported size)
//   StrokeGlyphs          braille or ASCII; TerminalGlyphs, those of the terminal's character set
//   AsciiStroke           the ASCII character for a cell's dots
//   RenderFramebuffer     the screen as ANSI text for a terminal of a given size
//   TerminalPresenter     the graphics output over the console's screen, redrawn on a resize
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/console.h"
#include "title/graphics.h"

// The size assumed when the terminal does not tell it, and the smallest that can show graphics.
constexpr TerminalSize kDefaultTerminalSize{80, 25};
constexpr TerminalSize kSmallestGraphicsTerminal{20, 10};

// Nothing when the terminal cannot show graphics: no terminal type, the type "dumb", or a
// reported size below kSmallestGraphicsTerminal. An unreported size is kDefaultTerminalSize.
std::optional<TerminalSize> GraphicsSizeFor(std::string_view term,
                                            std::optional<TerminalSize> reported);
std::optional<TerminalSize> ProbeTerminal(const Terminal& terminal);

// Braille needs a UTF-8 character set; in any other the strokes are plain ASCII, so that no
// byte above 127 is written. TerminalGlyphs follows the terminal's character set.
enum class StrokeGlyphs { kBraille, kAscii };
StrokeGlyphs TerminalGlyphs(const Terminal& terminal);

// A cell's stroke dots (the braille bits of U+2800, 2 across and 4 down) as one ASCII character:
// a blank for none, '|' for a vertical stroke, '-' or '_' for a horizontal one, '+' where they
// cross, '#' for a cell nearly full, and '.', '\'' or ':' for a few dots below, above or both.
char AsciiStroke(unsigned dots);

// One text row per terminal row, each placed by a cursor move, so that nothing scrolls. A
// cell's background is the commonest colour of its pixels other than white; the white strokes
// (lines and text) are dots over it, 2 across and 4 down, shown as braille or as AsciiStroke.
// Empty for a size below 1 x 1.
std::string RenderFramebuffer(const Framebuffer& frame, TerminalSize size,
                              StrokeGlyphs glyphs = StrokeGlyphs::kBraille);

// Off a terminal the screen is drawn off screen only: it opens and shows nothing. On a
// terminal it opens when graphicsSize is known, hides the cursor and blackens the screen;
// Close clears the screen, resets the colours and shows the cursor again. While it is open on
// a terminal, a resize during Wait draws the screen again at the size the console's terminal
// then reports.
class TerminalPresenter : public GraphicsOutput {
 public:
  explicit TerminalPresenter(Console& console);  // probes the console's terminal
  TerminalPresenter(Console& console, std::optional<TerminalSize> graphicsSize,
                    StrokeGlyphs glyphs = StrokeGlyphs::kBraille);
  bool Open() override;
  void Show(const Framebuffer& frame) override;
  void Close() override;
  void Wait(Console& console, int ms) override;

 private:
  void Draw();

  Console& console_;
  std::optional<TerminalSize> graphicsSize_;
  StrokeGlyphs glyphs_;
  bool onScreen_ = false;
  Framebuffer shown_;
};

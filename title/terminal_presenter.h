// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The graphics screen on a text terminal: cell colours for the areas, braille dots or ASCII
// characters for the strokes, scaled to the terminal's size; and the keyboard kept quiet while
// it is shown.
//
//   TerminalSize          columns and rows of a terminal
//   GraphicsSizeFor       the size at which a terminal of a given type and size shows graphics
//   ProbeTerminal         the same for the terminal on standard output (TERM, TIOCGWINSZ)
//   ReportedTerminalSize  the size the terminal on standard output reports
//   StrokeGlyphs          braille or ASCII; TerminalGlyphs, the ones the locale's character set has
//   AsciiStroke           the ASCII character for a cell's dots
//   RenderFramebuffer     the screen as ANSI text for a terminal of a given size
//   TerminalPresenter     the graphics output over the console's screen, redrawn on a resize
//   KeyboardEchoOff       the terminal's echo of typed keys off while it lives
#pragma once

#include <signal.h>
#include <termios.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/console.h"
#include "title/graphics.h"

struct TerminalSize {
  int columns;
  int rows;
};

// The size assumed when the terminal does not tell it, and the smallest that can show graphics.
constexpr TerminalSize kDefaultTerminalSize{80, 25};
constexpr TerminalSize kSmallestGraphicsTerminal{20, 10};

// Nothing when the terminal cannot show graphics: no terminal type, the type "dumb", or a
// reported size below kSmallestGraphicsTerminal. An unreported size is kDefaultTerminalSize.
std::optional<TerminalSize> GraphicsSizeFor(std::string_view term,
                                            std::optional<TerminalSize> reported);
std::optional<TerminalSize> ProbeTerminal();
std::optional<TerminalSize> ReportedTerminalSize();  // nothing when it reports none

// Braille needs a UTF-8 character set; in any other the strokes are plain ASCII, so that no
// byte above 127 is written. TerminalGlyphs follows the character set of the locale's LC_CTYPE.
enum class StrokeGlyphs { kBraille, kAscii };
StrokeGlyphs TerminalGlyphs();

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
// a terminal, a resize (SIGWINCH) during Wait draws the screen again at the size the terminal
// on standard output then reports.
class TerminalPresenter : public GraphicsOutput {
 public:
  explicit TerminalPresenter(Console& console);  // probes the terminal on standard output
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
  sigset_t signalsBefore_{};
};

// Typed keys are not echoed while this lives; the line discipline stays canonical and nothing
// typed is discarded, so the keys wait for the next read. The saved settings come back when it
// goes, also when the program is stopped meanwhile. Does nothing unless fd is a terminal.
class KeyboardEchoOff {
 public:
  explicit KeyboardEchoOff(int fd);
  ~KeyboardEchoOff();
  KeyboardEchoOff(const KeyboardEchoOff&) = delete;
  KeyboardEchoOff& operator=(const KeyboardEchoOff&) = delete;

 private:
  int fd_;
  bool active_ = false;
  termios saved_{};
};

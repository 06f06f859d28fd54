// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the graphics screen on an ANSI terminal.
#include "title/terminal_presenter.h"

#include <array>
#include <bit>
#include <ostream>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Terminal size

std::optional<TerminalSize> GraphicsSizeFor(std::string_view term,
                                            std::optional<TerminalSize> reported) {
  if (term.empty() || term == "dumb") return std::nullopt;
  if (!reported) return kDefaultTerminalSize;
  if (reported->columns < kSmallestGraphicsTerminal.columns ||
      reported->rows < kSmallestGraphicsTerminal.rows) {
    return std::nullopt;
  }
  return reported;
}

std::optional<TerminalSize> ProbeTerminal(const Terminal& terminal) {
  return GraphicsSizeFor(terminal.Type(), terminal.ReportedSize());
}

StrokeGlyphs TerminalGlyphs(const Terminal& terminal) {
  return terminal.SpeaksUtf8() ? StrokeGlyphs::kBraille : StrokeGlyphs::kAscii;
}

// ---------------------------------------------------------------------------------------------
// Rendering

namespace {

constexpr int kDotsAcross = 2;
constexpr int kDotsDown = 4;

// Lines and text are drawn in the display's default drawing colour; everything else is area.
constexpr Colour kStrokeColour = kWhite;

// Braille dot bits, by dot column and dot row within the cell.
constexpr unsigned kBrailleDot[kDotsAcross][kDotsDown] = {{0x01, 0x02, 0x04, 0x40},
                                                          {0x08, 0x10, 0x20, 0x80}};

// ANSI colour number (0..15) of each palette colour.
constexpr int kAnsiColour[kPaletteSize] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// The pixels [begin, end) that dot `index` of `count` covers along a side of `length` pixels;
// never empty.
struct Span {
  int begin;
  int end;
};

Span DotSpan(int index, int count, int length) {
  const int begin = static_cast<int>(static_cast<long>(index) * length / count);
  int end = static_cast<int>(static_cast<long>(index + 1) * length / count);
  if (end <= begin) end = begin + 1;
  return {begin, end};
}

// The dots of the whole terminal: the share of each dot's pixels that are strokes.
class StrokeCoverage {
 public:
  StrokeCoverage(const Framebuffer& frame, TerminalSize size)
      : columns_(size.columns * kDotsAcross),
        rows_(size.rows * kDotsDown),
        share_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_)) {
    for (int j = 0; j < rows_; ++j) {
      const Span ys = DotSpan(j, rows_, frame.Height());
      for (int i = 0; i < columns_; ++i) {
        const Span xs = DotSpan(i, columns_, frame.Width());
        int strokes = 0;
        for (int y = ys.begin; y < ys.end; ++y) {
          for (int x = xs.begin; x < xs.end; ++x) strokes += frame.At(x, y) == kStrokeColour;
        }
        const int area = (xs.end - xs.begin) * (ys.end - ys.begin);
        share_[Index(i, j)] = static_cast<double>(strokes) / area;
      }
    }
  }

  // A dot is lit when strokes cover a third of it or more, or when it holds at least as much
  // of a stroke as each of its four neighbours, so that a line thinner than a dot still shows.
  bool Lit(int i, int j) const {
    const double share = Share(i, j);
    if (share >= 1.0 / 3.0) return true;
    return share > 0 && share >= Share(i - 1, j) && share >= Share(i + 1, j) &&
           share >= Share(i, j - 1) && share >= Share(i, j + 1);
  }

 private:
  std::size_t Index(int i, int j) const {
    return static_cast<std::size_t>(j) * static_cast<std::size_t>(columns_) +
           static_cast<std::size_t>(i);
  }
  double Share(int i, int j) const {
    if (i < 0 || i >= columns_ || j < 0 || j >= rows_) return 0;
    return share_[Index(i, j)];
  }

  int columns_;
  int rows_;
  std::vector<double> share_;
};

// The commonest colour of the cell's pixels other than the strokes; the stroke colour for a
// cell of strokes only.
Colour CellBackground(const Framebuffer& frame, TerminalSize size, int column, int row) {
  const Span xs{
      DotSpan(column * kDotsAcross, size.columns * kDotsAcross, frame.Width()).begin,
      DotSpan(column * kDotsAcross + kDotsAcross - 1, size.columns * kDotsAcross, frame.Width())
          .end};
  const Span ys{
      DotSpan(row * kDotsDown, size.rows * kDotsDown, frame.Height()).begin,
      DotSpan(row * kDotsDown + kDotsDown - 1, size.rows * kDotsDown, frame.Height()).end};
  std::array<int, kPaletteSize> counts{};
  for (int y = ys.begin; y < ys.end; ++y) {
    for (int x = xs.begin; x < xs.end; ++x) ++counts[frame.At(x, y)];
  }
  Colour background = kStrokeColour;
  for (int c = 0; c < kPaletteSize; ++c) {
    if (c == kStrokeColour || counts[c] == 0) continue;
    if (background == kStrokeColour || counts[c] > counts[background]) {
      background = static_cast<Colour>(c);
    }
  }
  return background;
}

void WriteColours(std::string& text, Colour foreground, Colour background) {
  const int fg = kAnsiColour[foreground];
  const int bg = kAnsiColour[background];
  text += "\x1b[" + std::to_string(fg < 8 ? 30 + fg : 90 + fg - 8) + ";" +
          std::to_string(bg < 8 ? 40 + bg : 100 + bg - 8) + "m";
}

// U+2800 + pattern in UTF-8; the empty pattern as a blank.
void WriteBraille(std::string& text, unsigned pattern) {
  if (pattern == 0) {
    text += ' ';
    return;
  }
  text += static_cast<char>(0xE2);
  text += static_cast<char>(0xA0 + (pattern >> 6));
  text += static_cast<char>(0x80 + (pattern & 0x3F));
}

// The dots of one dot column, and of one dot row (both columns).
unsigned ColumnDots(int i) {
  return kBrailleDot[i][0] | kBrailleDot[i][1] | kBrailleDot[i][2] | kBrailleDot[i][3];
}
unsigned RowDots(int j) { return kBrailleDot[0][j] | kBrailleDot[1][j]; }

}  // namespace

char AsciiStroke(unsigned dots) {
  if (dots == 0) return ' ';
  if (std::popcount(dots) >= 6) return '#';
  const bool vertical =
      std::popcount(dots & ColumnDots(0)) >= 3 || std::popcount(dots & ColumnDots(1)) >= 3;
  int fullRow = -1;  // the highest dot row with both its dots
  for (int j = kDotsDown - 1; j >= 0; --j) {
    if ((dots & RowDots(j)) == RowDots(j)) fullRow = j;
  }
  if (vertical) return fullRow >= 0 ? '+' : '|';
  if (fullRow >= 0) return fullRow == kDotsDown - 1 ? '_' : '-';
  const bool above = (dots & (RowDots(0) | RowDots(1))) != 0;
  const bool below = (dots & (RowDots(2) | RowDots(3))) != 0;
  return above && below ? ':' : above ? '\'' : '.';
}

std::string RenderFramebuffer(const Framebuffer& frame, TerminalSize size, StrokeGlyphs glyphs) {
  std::string text;
  if (size.columns < 1 || size.rows < 1) return text;
  const StrokeCoverage strokes(frame, size);
  for (int row = 0; row < size.rows; ++row) {
    text += "\x1b[" + std::to_string(row + 1) + ";1H";
    bool coloured = false;
    Colour shown = kBlack;
    for (int column = 0; column < size.columns; ++column) {
      const Colour background = CellBackground(frame, size, column, row);
      unsigned pattern = 0;
      if (background != kStrokeColour) {
        for (int i = 0; i < kDotsAcross; ++i) {
          for (int j = 0; j < kDotsDown; ++j) {
            if (strokes.Lit(column * kDotsAcross + i, row * kDotsDown + j)) {
              pattern |= kBrailleDot[i][j];
            }
          }
        }
      }
      if (!coloured || background != shown) {
        WriteColours(text, kStrokeColour, background);
        coloured = true;
        shown = background;
      }
      if (glyphs == StrokeGlyphs::kBraille) {
        WriteBraille(text, pattern);
      } else {
        text += AsciiStroke(pattern);
      }
    }
  }
  text += "\x1b[0m";
  return text;
}

// ---------------------------------------------------------------------------------------------
// Presenter

TerminalPresenter::TerminalPresenter(Console& console)
    : TerminalPresenter(
          console, console.Setup().screenIsTerminal ? ProbeTerminal(console.Term()) : std::nullopt,
          TerminalGlyphs(console.Term())) {}

TerminalPresenter::TerminalPresenter(Console& console, std::optional<TerminalSize> graphicsSize,
                                     StrokeGlyphs glyphs)
    : console_(console), graphicsSize_(graphicsSize), glyphs_(glyphs) {}

namespace {

// Colours reset, the screen cleared, the cursor home and shown: the text screen again.
constexpr const char* kGiveScreenBack = "\x1b[0m\x1b[2J\x1b[H\x1b[?25h";

}  // namespace

// From Open to Close a resize and the stop key are held back and taken by Wait.
bool TerminalPresenter::Open() {
  onScreen_ = false;
  if (!console_.Setup().screenIsTerminal) return true;
  if (!graphicsSize_) return false;
  console_.Term().HoldResizes();
  // from here a signal clears the screen as it ends the program
  console_.Term().NoteGraphicsOnScreen(true);
  console_.Screen() << "\x1b[?25l\x1b[0;40m\x1b[2J" << std::flush;
  onScreen_ = true;
  return true;
}

void TerminalPresenter::Show(const Framebuffer& frame) {
  if (!onScreen_) return;
  shown_ = frame;
  Draw();
}

void TerminalPresenter::Draw() {
  console_.Screen() << RenderFramebuffer(shown_, *graphicsSize_, glyphs_) << std::flush;
}

void TerminalPresenter::Close() {
  if (!onScreen_) return;
  onScreen_ = false;
  console_.Screen() << kGiveScreenBack << std::flush;
  console_.Term().NoteGraphicsOnScreen(false);
  console_.Term().ReleaseResizes();  // a resize still held back is dropped
}

void TerminalPresenter::Wait(Console& console, int ms) {
  if (!onScreen_) {
    console.WaitMilliseconds(ms);
    return;
  }
  console.Screen().flush();
  Terminal::WaitEnd end = Terminal::WaitEnd::kDeadline;
  console.Setup().clock->WaitThroughEvents(
      ms,
      [&](Clock::Deadline until) {
        end = console_.Term().WaitForResize(until);
        return end != Terminal::WaitEnd::kDeadline;
      },
      [&] {
        std::chrono::steady_clock::duration stopped{};
        if (end == Terminal::WaitEnd::kStopKey) {
          // The shell gets its screen back while the program is stopped (cursor shown, colours
          // reset, the card cleared); the time stopped does not count, and the card comes back.
          console_.Screen() << kGiveScreenBack << std::flush;
          console_.Term().NoteGraphicsOnScreen(false);
          stopped = console_.Term().StopUntilContinued();
          console_.Term().NoteGraphicsOnScreen(true);
          console_.Screen() << "\x1b[?25l";
        }
        if (const std::optional<TerminalSize> size = console_.Term().ReportedSize()) {
          graphicsSize_ = size;
        }
        console_.Screen() << "\x1b[0;40m\x1b[2J";
        Draw();
        return stopped;
      });
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel graphics: a 640 x 480 screen of palette colours, its drawing operations, and the
// output that shows it.
//
//   Palette     Colour, the 16 standard colours
//   Screen      Framebuffer, kScreenWidth by kScreenHeight pixels
//   Output      GraphicsOutput, where the drawn screen is shown (opening it may fail)
//   Display     GraphicsDisplay: Open, Close, MaxX, MaxY, SetDrawingColour, SetPixel, DrawLine,
//               SetTextJustification, SetTextStyle, TextWidth, TextHeight, DrawText, ShowFrame,
//               Wait
//   Failure     kGraphicsNotInitialised, the line that ends the program when drawing on a
//               display that did not open
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class Console;

// ---------------------------------------------------------------------------------------------
// Palette and screen

enum Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite
};
constexpr int kPaletteSize = 16;

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

// The pixels of the screen, all black at first. Points outside it read as black and are
// not drawn.
class Framebuffer {
 public:
  Framebuffer();
  int Width() const { return kScreenWidth; }
  int Height() const { return kScreenHeight; }
  Colour At(int x, int y) const;
  void Set(int x, int y, Colour colour);

 private:
  std::vector<Colour> pixels_;
};

// ---------------------------------------------------------------------------------------------
// Output: a terminal, or nothing at all when the screen is drawn off screen.

class GraphicsOutput {
 public:
  virtual ~GraphicsOutput() = default;
  virtual bool Open() = 0;                          // false: there is no display to draw on
  virtual void Show(const Framebuffer& frame) = 0;  // puts the drawn screen on the display
  virtual void Close() = 0;                         // the display back in text mode
  // The console's timed wait while the screen is shown; an output may keep it up to date
  // meanwhile.
  virtual void Wait(Console& console, int ms);
};

// ---------------------------------------------------------------------------------------------
// Display

enum class HorizontalJustification { kLeft, kCentre, kRight };
enum class VerticalJustification { kTop, kCentre, kBottom };
enum class TextFont { kBitmap8x8 };
enum class TextDirection { kHorizontal };
constexpr int kLargestTextSize = 10;

inline constexpr std::string_view kGraphicsNotInitialised =
    "Erro: modo grafico nao inicializado.\n";

// The screen between Open and Close. Open does not report a failure of the output: the first
// drawing on a display that did not open ends the program (kExitGraphics) with the line
// kGraphicsNotInitialised.
class GraphicsDisplay {
 public:
  explicit GraphicsDisplay(GraphicsOutput& output);
  ~GraphicsDisplay();  // closes a display left open
  GraphicsDisplay(const GraphicsDisplay&) = delete;
  GraphicsDisplay& operator=(const GraphicsDisplay&) = delete;

  // A black screen, drawing colour white (the palette's highest index), text at the left and
  // top of its point, the bitmap font horizontal at size 1.
  void Open();
  void Close();
  int MaxX() const { return kScreenWidth - 1; }
  int MaxY() const { return kScreenHeight - 1; }

  void SetDrawingColour(Colour colour);
  void SetPixel(int x, int y, Colour colour);
  void DrawLine(int x1, int y1, int x2, int y2);  // in the drawing colour, both ends included

  void SetTextJustification(HorizontalJustification horizontal, VerticalJustification vertical);
  void SetTextStyle(TextFont font, TextDirection direction, int size);  // size 1..10
  int TextWidth(std::string_view text) const;   // 8 x size pixels a character
  int TextHeight(std::string_view text) const;  // 8 x size pixels
  // The strokes of the text in the drawing colour; the background shows through.
  void DrawText(int x, int y, std::string_view text);

  void ShowFrame();                     // the screen as drawn so far onto the output
  void Wait(Console& console, int ms);  // the console's wait, the output kept up to date
  const Framebuffer& Frame() const { return frame_; }

 private:
  void RequireOpen() const;

  GraphicsOutput& output_;
  bool open_ = false;
  Framebuffer frame_;
  Colour drawingColour_ = kWhite;
  HorizontalJustification horizontal_ = HorizontalJustification::kLeft;
  VerticalJustification vertical_ = VerticalJustification::kTop;
  int textSize_ = 1;
};

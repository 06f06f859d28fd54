// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on its way to the terminal, and the text of the row the cursor is on: what a line
// editor needs to redraw an answer typed after the prompt the program wrote.
//
//   ScreenRow   a stream buffer that passes every byte on and keeps the cursor's row
#pragma once

#include <streambuf>
#include <string>

// Passes everything written on to the terminal's buffer, unchanged. The row is the text written
// since the last line end, carriage return, form feed or cursor move; other control characters
// and sequences (colours, the cursor shown or hidden, an erase) are not part of it, and a
// backspace takes back the character before it.
class ScreenRow : public std::streambuf {
 public:
  explicit ScreenRow(std::streambuf& terminal);
  const std::string& Text() const { return row_; }
  void StartRow() { row_.clear(); }  // something else took the cursor to a new row

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  enum class Escape { kNone, kStarted, kControlSequence };
  void Track(char c);

  std::streambuf& terminal_;
  std::string row_;
  Escape escape_ = Escape::kNone;
};

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen on its way to the terminal, and the text of the row the cursor is on: what a line
// editor needs to redraw an answer typed after the prompt the program wrote, and what a message
// about a typed answer quotes as its prompt.
//
//   ScreenRow   a stream buffer that passes every byte on and keeps the cursor's row
#pragma once

#include <streambuf>
#include <string>

// Passes everything written on to the terminal's buffer, unchanged. The row is the text written
// since the last line end, carriage return, form feed or cursor move; other control characters
// and sequences (colours, the cursor shown or hidden, an erase) are not part of it, and a
// backspace takes back the character before it. Only the first kLongestRow characters of a row
// are kept (the echo of a piped line of any length takes bounded memory).
inline constexpr std::size_t kLongestRow = 4096;

class ScreenRow : public std::streambuf {
 public:
  explicit ScreenRow(std::streambuf& terminal);
  const std::string& Text() const { return row_; }
  void StartRow() { row_.clear(); }  // something else took the cursor to a new row
  // The row a line feed ended last, as it was then (empty after a clear or a cursor move).
  const std::string& LastRow() const { return lastRow_; }
  // Characters passed on so far: a change says that something was written in between.
  unsigned long long Written() const { return written_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  enum class Escape { kNone, kStarted, kControlSequence };
  void Track(char c);

  std::streambuf& terminal_;
  std::string row_;
  std::string lastRow_;
  unsigned long long written_ = 0;
  Escape escape_ = Escape::kNone;
};

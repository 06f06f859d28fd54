// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the text of the cursor's row while the screen is written.
#include "base/screen_row.h"

ScreenRow::ScreenRow(std::streambuf& terminal) : terminal_(terminal) {}

ScreenRow::int_type ScreenRow::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (traits_type::eq_int_type(terminal_.sputc(traits_type::to_char_type(c)), traits_type::eof())) {
    return traits_type::eof();
  }
  Track(traits_type::to_char_type(c));
  return c;
}

std::streamsize ScreenRow::xsputn(const char* text, std::streamsize count) {
  const std::streamsize written = terminal_.sputn(text, count);
  for (std::streamsize k = 0; k < written; ++k) Track(text[k]);
  return written;
}

int ScreenRow::sync() { return terminal_.pubsync(); }

// ESC [ parameters final is a control sequence; ESC and one other character an escape of its
// own. Only the cursor moves (final H or f) change the row.
void ScreenRow::Track(char c) {
  ++written_;
  const auto code = static_cast<unsigned char>(c);
  switch (escape_) {
    case Escape::kStarted: escape_ = c == '[' ? Escape::kControlSequence : Escape::kNone; return;
    case Escape::kControlSequence:
      if (code >= 0x40 && code <= 0x7E) {
        escape_ = Escape::kNone;
        if (c == 'H' || c == 'f') {
          row_.clear();
          lastRow_.clear();
        }
      }
      return;
    case Escape::kNone: break;
  }
  if (c == '\x1b') {
    escape_ = Escape::kStarted;
  } else if (c == '\n') {
    lastRow_ = row_;
    row_.clear();
  } else if (c == '\r') {
    row_.clear();
  } else if (c == '\f') {
    row_.clear();
    lastRow_.clear();
  } else if (c == '\b') {
    if (!row_.empty()) row_.pop_back();
  } else if (code >= 0x20 && code != 0x7F && row_.size() < kLongestRow) {
    row_ += c;
  }
}

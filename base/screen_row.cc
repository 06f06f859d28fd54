// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the text of the cursor's row while the screen is written.
#include "base/screen_row.h"

#include <algorithm>

ScreenRow::ScreenRow(std::streambuf& terminal) : terminal_(terminal) {}

ScreenRow::int_type ScreenRow::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  if (traits_type::eq_int_type(terminal_.sputc(traits_type::to_char_type(c)), traits_type::eof())) {
    return traits_type::eof();
  }
  Track(traits_type::to_char_type(c));
  return c;
}

namespace {

// A character that is simply part of the row: neither a control character nor DEL.
bool IsPlain(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 0x20 && code != 0x7F;
}

}  // namespace

// A run of plain characters outside an escape joins the row at once (the most of every screen);
// the others go through Track one by one.
std::streamsize ScreenRow::xsputn(const char* text, std::streamsize count) {
  const std::streamsize written = terminal_.sputn(text, count);
  const char* const end = text + written;
  for (const char* c = text; c < end;) {
    if (escape_ != Escape::kNone || !IsPlain(*c)) {
      Track(*c++);
      continue;
    }
    const char* run = c;
    while (c < end && IsPlain(*c)) ++c;
    const auto length = static_cast<std::size_t>(c - run);
    written_ += length;
    if (row_.size() < kLongestRow) row_.append(run, std::min(length, kLongestRow - row_.size()));
  }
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

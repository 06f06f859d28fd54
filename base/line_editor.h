// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers typed at a terminal, read through GNU readline.
//
//   LineEditor   the keyboard's lines at a terminal, edited with the keys engineers expect
#pragma once

#include <cstdio>
#include <string>

#include "base/console.h"
#include "base/screen_row.h"

// The prompt stays as the program wrote it (the row's text is taken from row) and the typed
// line is drawn after it. Keys: Enter ends the answer; Backspace erases the character before
// the cursor and Delete the one under it; Esc and Ctrl-U erase the whole line; Left, Right,
// Home and End move in it; Up and Down recall the answers typed earlier in the run (kept in
// memory only); Ctrl-D on an empty line is the end of the keyboard input (inside a line it
// deletes, as Delete does). Any other key that sends an escape sequence (function keys, keys
// with Ctrl or Alt) is dropped whole; the keypad's digits and signs are typed as such; other
// control keys ring the bell, and so do the bytes above 127 in the C locale, which cannot edit
// them. After a stop (Ctrl-Z) and fg the prompt row is drawn again with what was typed. No
// configuration file is read. There is one line editor in the process.
class LineEditor : public LineSource {
 public:
  LineEditor(std::FILE* keys, std::FILE* screen, ScreenRow& row);
  bool ReadLine(std::string& line) override;

 private:
  std::FILE* screen_;
  ScreenRow& row_;
};

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal under the console, for what the title card needs of it beyond text: its type
// and size, its character set, resizes, the keyboard's echo, and the note that graphics cover
// the screen (for the terminal guard). The console hands it out (Console::Term); nothing above
// the ground floor talks to the terminal by itself.
//
//   TerminalSize      columns and rows
//   Terminal          the terminal of standard input and output
//   KeyboardEchoOff   the terminal's echo of typed keys off while it lives
#pragma once

#include <termios.h>

#include <chrono>
#include <optional>
#include <string_view>

struct TerminalSize {
  int columns;
  int rows;
};

class KeyboardEchoOff;

class Terminal {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  // TERM, empty when it is not set.
  std::string_view Type() const;
  // The size the terminal on standard output reports; nothing when it reports none.
  std::optional<TerminalSize> ReportedSize() const;
  // True when the locale's character set (LC_CTYPE) is UTF-8.
  bool SpeaksUtf8() const;
  // From HoldResizes to ReleaseResizes a resize (SIGWINCH) and the stop key (Ctrl-Z, SIGTSTP)
  // are held back for WaitForResize; a resize still held back at the release is dropped, a stop
  // then takes place.
  void HoldResizes();
  void ReleaseResizes();
  // Waits until the deadline, a resize or the stop key held back.
  enum class WaitEnd { kDeadline, kResize, kStopKey };
  WaitEnd WaitForResize(Deadline until);
  // Stops the program as the stop key does when nothing holds it back, once the caller has given
  // the screen back; returns when it goes on (fg), with the time it was stopped.
  std::chrono::steady_clock::duration StopUntilContinued();
  // Whether graphics cover the screen: a signal that ends the program then clears it.
  void NoteGraphicsOnScreen(bool shown);
  // The echo of the keyboard (standard input) off while the result lives, when it is a
  // terminal and keyboardIsTerminal is true.
  KeyboardEchoOff QuietKeyboard(bool keyboardIsTerminal) const;

 private:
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

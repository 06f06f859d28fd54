// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/terminal.h"

#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

#include "base/terminal_guard.h"

std::string_view Terminal::Type() const {
  const char* term = std::getenv("TERM");
  return term == nullptr ? "" : term;
}

std::optional<TerminalSize> Terminal::ReportedSize() const {
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_col > 0 && window.ws_row > 0) {
    return TerminalSize{window.ws_col, window.ws_row};
  }
  return std::nullopt;
}

bool Terminal::SpeaksUtf8() const { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

void Terminal::HoldResizes() {
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  pthread_sigmask(SIG_BLOCK, &resize, &signalsBefore_);
}

void Terminal::ReleaseResizes() { pthread_sigmask(SIG_SETMASK, &signalsBefore_, nullptr); }

bool Terminal::WaitForResize(Deadline until) {
  sigset_t resize;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  for (Deadline now = std::chrono::steady_clock::now(); now < until;
       now = std::chrono::steady_clock::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now).count();
    const timespec timeout{static_cast<time_t>(left / 1000000000),
                           static_cast<long>(left % 1000000000)};
    if (sigtimedwait(&resize, nullptr, &timeout) == SIGWINCH) return true;
  }
  return false;
}

void Terminal::NoteGraphicsOnScreen(bool shown) { ::NoteGraphicsOnScreen(shown); }

KeyboardEchoOff Terminal::QuietKeyboard(bool keyboardIsTerminal) const {
  return KeyboardEchoOff(keyboardIsTerminal ? STDIN_FILENO : -1);
}

KeyboardEchoOff::KeyboardEchoOff(int fd) : fd_(fd) {
  if (isatty(fd_) != 1 || tcgetattr(fd_, &saved_) != 0) return;
  termios quiet = saved_;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL);
  active_ = tcsetattr(fd_, TCSANOW, &quiet) == 0;  // TCSANOW: what was typed stays queued
}

KeyboardEchoOff::~KeyboardEchoOff() {
  if (active_) tcsetattr(fd_, TCSANOW, &saved_);
}

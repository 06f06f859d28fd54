// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/terminal.h"

#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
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

namespace {

// The signals held back from HoldResizes to ReleaseResizes.
sigset_t HeldSignals() {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGWINCH);
  sigaddset(&held, SIGTSTP);
  return held;
}

}  // namespace

void Terminal::HoldResizes() {
  const sigset_t held = HeldSignals();
  pthread_sigmask(SIG_BLOCK, &held, &signalsBefore_);
}

void Terminal::ReleaseResizes() { pthread_sigmask(SIG_SETMASK, &signalsBefore_, nullptr); }

Terminal::WaitEnd Terminal::WaitForResize(Deadline until) {
  const sigset_t held = HeldSignals();
  for (;;) {  // once at least: a signal already held back is taken even at the deadline
    const auto left =
        std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      until - std::chrono::steady_clock::now())
                                      .count());
    const timespec timeout{static_cast<time_t>(left / 1000000000),
                           static_cast<long>(left % 1000000000)};
    const int signal = sigtimedwait(&held, nullptr, &timeout);
    if (signal == SIGWINCH) return WaitEnd::kResize;
    if (signal == SIGTSTP) return WaitEnd::kStopKey;
    if (std::chrono::steady_clock::now() >= until) return WaitEnd::kDeadline;
  }
}

// The stop key's own action, SIGTSTP's default, raised while it is held back and let through.
// A program in a process group without a shell to continue it (an orphaned one) is not stopped.
std::chrono::steady_clock::duration Terminal::StopUntilContinued() {
  const auto before = std::chrono::steady_clock::now();
  struct sigaction stop {};
  struct sigaction previous {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTSTP, &stop, &previous);
  sigset_t stopKey;
  sigemptyset(&stopKey);
  sigaddset(&stopKey, SIGTSTP);
  raise(SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stopKey, nullptr);  // stopped here until continued
  pthread_sigmask(SIG_BLOCK, &stopKey, nullptr);
  sigaction(SIGTSTP, &previous, nullptr);
  return std::chrono::steady_clock::now() - before;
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

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Signal handling: everything the handler needs is set before the handler is installed, and
// the handler calls only async-signal-safe functions.
#include "base/terminal_guard.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view kOverCard = "\x1b[0m\x1b[?25h\x1b[2J\x1b[H";
constexpr std::string_view kOverText = "\x1b[0m\x1b[?25h\r\n";
constexpr std::string_view kOverDumbText = "\r\n";

// The signal handler's state.
int gKeyboard = -1;  // a terminal, or -1
int gScreen = -1;    // a terminal, or -1
termios gKeyboardSettings{};
volatile sig_atomic_t gGraphicsOnScreen = 0;
bool gScreenIsDumb = false;

void GiveTerminalBackAndEnd(int signal) {
  if (gScreen >= 0) {
    const std::string_view text = TerminalGivenBack(gGraphicsOnScreen != 0, gScreenIsDumb);
    const ssize_t written = write(gScreen, text.data(), text.size());
    static_cast<void>(written);  // nothing more can be done about a screen that is gone
  }
  if (gKeyboard >= 0) {
    tcflush(gKeyboard, TCIFLUSH);
    tcsetattr(gKeyboard, TCSANOW, &gKeyboardSettings);
  }
  _exit(128 + signal);
}

}  // namespace

std::string_view TerminalGivenBack(bool graphicsOnScreen, bool dumb) {
  if (dumb) return kOverDumbText;
  return graphicsOnScreen ? kOverCard : kOverText;
}

void NoteGraphicsOnScreen(bool shown) { gGraphicsOnScreen = shown ? 1 : 0; }

void GuardTerminal(int keyboard, int screen, bool screenIsDumb) {
  gKeyboard = isatty(keyboard) == 1 && tcgetattr(keyboard, &gKeyboardSettings) == 0 ? keyboard : -1;
  gScreen = isatty(screen) == 1 ? screen : -1;
  gScreenIsDumb = screenIsDumb;
  struct sigaction action {};
  action.sa_handler = GiveTerminalBackAndEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : kStopSignals) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

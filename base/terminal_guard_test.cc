// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A signal gives the terminal back and ends the program: each case runs in a child process
// whose keyboard and screen are a pseudo-terminal.
#include "base/terminal_guard.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "tests/pseudo_terminal.h"

namespace {

class SignalledChild : public PseudoTerminal {
 protected:
  // Runs guarded in a child: the keyboard put in raw mode without echo (as the line editor
  // does), the card shown or not, then the signal. Gives the child's exit status, -1 if it was
  // killed.
  int RunAndSignal(int number, bool cardShown, bool ignoredBefore = false) const {
    const pid_t child = fork();
    if (child == 0) {
      if (ignoredBefore) ::signal(number, SIG_IGN);
      GuardTerminal(slave_, slave_, false);
      termios raw{};
      tcgetattr(slave_, &raw);
      raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON);
      raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      tcsetattr(slave_, TCSANOW, &raw);
      NoteGraphicsOnScreen(cardShown);
      raise(number);
      _exit(7);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(SignalledChild, EachSignalGivesTheTerminalBackAndEndsWith128PlusItsNumber) {
  const tcflag_t before = LocalModes();
  ASSERT_NE(before & ECHO, 0u);
  ASSERT_NE(before & ICANON, 0u);
  for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    for (const bool card : {false, true}) {
      EXPECT_EQ(RunAndSignal(number, card), 128 + number) << number;
      EXPECT_EQ(Pending(master_), card ? "\x1b[0m\x1b[?25h\x1b[2J\x1b[H" : "\x1b[0m\x1b[?25h\r\n")
          << number;
      EXPECT_EQ(LocalModes(), before) << number;
    }
  }
}

TEST_F(SignalledChild, KeysTypedForTheProgramAreNotLeftForTheShell) {
  Type("12\n");
  Pending(master_);  // the echo
  EXPECT_EQ(RunAndSignal(SIGTERM, true), 128 + SIGTERM);
  EXPECT_EQ(Pending(slave_), "");
}

TEST_F(SignalledChild, ASignalIgnoredWhenTheProgramStartsStaysIgnored) {
  EXPECT_EQ(RunAndSignal(SIGHUP, false, true), 7);
}

TEST(TerminalGuard, WhatTheScreenIsGivenBack) {
  EXPECT_EQ(TerminalGivenBack(false), "\x1b[0m\x1b[?25h\r\n");
  EXPECT_EQ(TerminalGivenBack(true), "\x1b[0m\x1b[?25h\x1b[2J\x1b[H");
  EXPECT_EQ(TerminalGivenBack(false, true), "\r\n");  // TERM=dumb: no escape sequences
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/terminal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A resize held back is taken by the next wait, whether its deadline is to come or has come (an
// instant clock asks with the deadline already reached); with none held back, a deadline that
// has come ends the wait at once.
TEST(TerminalResizes, AResizeHeldBackIsTakenByTheNextWaitWhateverItsDeadline) {
  Terminal terminal;
  terminal.HoldResizes();
  const auto now = std::chrono::steady_clock::now();
  raise(SIGWINCH);
  EXPECT_EQ(terminal.WaitForResize(now - std::chrono::seconds(1)), Terminal::WaitEnd::kResize);
  EXPECT_EQ(terminal.WaitForResize(now), Terminal::WaitEnd::kDeadline);
  raise(SIGWINCH);
  EXPECT_EQ(terminal.WaitForResize(now + std::chrono::seconds(60)), Terminal::WaitEnd::kResize);
  terminal.ReleaseResizes();
}

}  // namespace

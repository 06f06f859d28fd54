// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/clock.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <vector>

namespace {

// SIGWINCH blocked while it lives, as the title card holds it; a pending one is dropped after.
class HeldResize {
 public:
  HeldResize() {
    sigemptyset(&resize_);
    sigaddset(&resize_, SIGWINCH);
    pthread_sigmask(SIG_BLOCK, &resize_, &before_);
  }
  ~HeldResize() {
    const timespec now{0, 0};
    while (sigtimedwait(&resize_, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
  }
  const sigset_t& Signals() const { return resize_; }

 private:
  sigset_t resize_, before_;
};

TEST(Clocks, ASignalThatArrivesDuringAWaitIsHandedOnOnce) {
  for (const bool instant : {false, true}) {
    HeldResize held;
    SystemClock system;
    InstantClock fast;
    Clock& clock = instant ? static_cast<Clock&>(fast) : system;
    raise(SIGWINCH);
    std::vector<int> taken;
    clock.WaitTakingSignals(1, held.Signals(), [&](int signal) { taken.push_back(signal); });
    EXPECT_EQ(taken, std::vector<int>{SIGWINCH}) << instant;
    taken.clear();
    clock.WaitTakingSignals(1, held.Signals(), [&](int signal) { taken.push_back(signal); });
    EXPECT_TRUE(taken.empty()) << instant;
  }
}

TEST(Clocks, TheInstantClockKeepsEveryWaitAskedOfIt) {
  HeldResize held;
  InstantClock clock;
  clock.Wait(7000);
  clock.WaitTakingSignals(300, held.Signals(), [](int) {});
  clock.Wait(0);
  EXPECT_EQ(clock.Waits(), (std::vector<int>{7000, 300, 0}));
}

// The program waits in real time unless the test harness names the instant clock exactly.
TEST(Clocks, TheProgramsClockIsRealUnlessTheHarnessAsksForTheInstantOne) {
  Clock* const real = &TheSystemClock();
  EXPECT_EQ(&ProgramClock(nullptr), real);
  for (const char* other : {"", "Instant", "instant ", "real", "0"}) {
    EXPECT_EQ(&ProgramClock(other), real) << other;
  }
  Clock& instant = ProgramClock("instant");
  EXPECT_NE(&instant, real);
  EXPECT_NE(dynamic_cast<InstantClock*>(&instant), nullptr);
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

void SystemClock::Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void SystemClock::WaitTakingSignals(int ms, const sigset_t& signals,
                                    const std::function<void(int)>& onSignal) {
  using Steady = std::chrono::steady_clock;
  const Steady::time_point end = Steady::now() + std::chrono::milliseconds(ms);
  for (Steady::time_point now = Steady::now(); now < end; now = Steady::now()) {
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(end - now).count();
    const timespec timeout{static_cast<time_t>(left / 1000000000),
                           static_cast<long>(left % 1000000000)};
    const int taken = sigtimedwait(&signals, nullptr, &timeout);
    if (taken > 0) onSignal(taken);
  }
}

void InstantClock::Wait(int ms) { waits_.push_back(ms); }

void InstantClock::WaitTakingSignals(int ms, const sigset_t& signals,
                                     const std::function<void(int)>& onSignal) {
  waits_.push_back(ms);
  const timespec now{0, 0};
  for (int taken = sigtimedwait(&signals, nullptr, &now); taken > 0;
       taken = sigtimedwait(&signals, nullptr, &now)) {
    onSignal(taken);
  }
}

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

Clock& ProgramClock(const char* testClock) {
  if (testClock != nullptr && testClock == kInstantClock) {
    static InstantClock instant;  // notes its waits for nobody: the program runs once
    return instant;
  }
  return TheSystemClock();
}

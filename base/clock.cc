// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/clock.h"

#include <thread>

// Two clocks behind one interface: one really sleeps, the other only notes the milliseconds asked
// for.
void SystemClock::Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void SystemClock::WaitThroughEvents(int ms, const EventWait& waitForEvent,
                                    const EventHandler& onEvent) {
  // One fixed deadline, so events don't stretch the wait; only time given back by onEvent does:
  // 7000 ms with 3 s stopped ends 10 s after the start.
  Deadline end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (waitForEvent(end)) end += onEvent();
}

void InstantClock::Wait(int ms) { waits_.push_back(ms); }

void InstantClock::WaitThroughEvents(int ms, const EventWait& waitForEvent,
                                     const EventHandler& onEvent) {
  waits_.push_back(ms);
  const Deadline now = std::chrono::steady_clock::now();  // the end of the wait, already come
  while (waitForEvent(now)) onEvent();
}

SystemClock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

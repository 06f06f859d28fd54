// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock the program's timed waits go through (the title card's seven seconds).
//
//   Clock            Wait, WaitTakingSignals
//   SystemClock      the real time: the program's clock
//   InstantClock     every wait returns at once and is noted: the tests' clock
//   ProgramClock     the system clock, or the instant one when the test harness asks for it
#pragma once

#include <csignal>
#include <functional>
#include <string_view>
#include <vector>

class Clock {
 public:
  virtual ~Clock() = default;
  // Waits ms milliseconds.
  virtual void Wait(int ms) = 0;
  // Waits ms milliseconds; each of signals (held blocked by the caller) that arrives meanwhile
  // is taken and handed to onSignal, and the wait goes on to its end.
  virtual void WaitTakingSignals(int ms, const sigset_t& signals,
                                 const std::function<void(int)>& onSignal) = 0;
};

class SystemClock : public Clock {
 public:
  void Wait(int ms) override;
  void WaitTakingSignals(int ms, const sigset_t& signals,
                         const std::function<void(int)>& onSignal) override;
};

// Returns at once from every wait, keeping the milliseconds asked for, in order; the signals
// already pending when a wait is asked for are taken and handed on as they would be.
class InstantClock : public Clock {
 public:
  void Wait(int ms) override;
  void WaitTakingSignals(int ms, const sigset_t& signals,
                         const std::function<void(int)>& onSignal) override;
  const std::vector<int>& Waits() const { return waits_; }

 private:
  std::vector<int> waits_;
};

SystemClock& TheSystemClock();

// The environment variable through which the test harness runs the built program on an instant
// clock, and the value that asks for it. Nothing else reads it; a user never needs it.
inline constexpr char kTestClockVariable[] = "DRENAGEM_TEST_CLOCK";
inline constexpr std::string_view kInstantClock = "instant";

// The clock of the program: the system clock, unless testClock (the value of
// kTestClockVariable, null when unset) is kInstantClock.
Clock& ProgramClock(const char* testClock);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock the program's timed waits go through (the title card's seven seconds).
//
//   Clock            Wait, WaitThroughEvents
//   SystemClock      the real time: the program's clock
//   InstantClock     every wait returns at once and is noted: the tests' clock, and the
//                    program's with --sem-espera
#pragma once

#include <chrono>
#include <functional>
#include <vector>

class Clock {
 public:
  using Deadline = std::chrono::steady_clock::time_point;
  using Duration = std::chrono::steady_clock::duration;
  // Waits until one of them comes: an event (true) or the deadline (false).
  using EventWait = std::function<bool(Deadline)>;
  // Deals with an event; gives the time that does not count towards the wait (stopped by the
  // stop key), by which the deadline moves on.
  using EventHandler = std::function<Duration()>;

  virtual ~Clock() = default;
  // Waits ms milliseconds.
  virtual void Wait(int ms) = 0;
  // Waits ms milliseconds through waitForEvent; each event that comes meanwhile (a resize of
  // the terminal, the stop key) is handed to onEvent, and the wait goes on to its end.
  virtual void WaitThroughEvents(int ms, const EventWait& waitForEvent,
                                 const EventHandler& onEvent) = 0;
};

class SystemClock : public Clock {
 public:
  void Wait(int ms) override;
  void WaitThroughEvents(int ms, const EventWait& waitForEvent,
                         const EventHandler& onEvent) override;
};

// Returns at once from every wait, keeping the milliseconds asked for, in order; the events
// that have already come when a wait is asked for are handed on as they would be.
class InstantClock : public Clock {
 public:
  void Wait(int ms) override;
  void WaitThroughEvents(int ms, const EventWait& waitForEvent,
                         const EventHandler& onEvent) override;
  const std::vector<int>& Waits() const { return waits_; }

 private:
  std::vector<int> waits_;
};

SystemClock& TheSystemClock();

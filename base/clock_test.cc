// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

// Stands for the terminal: gives `events` events, then reaches the deadline; keeps the deadlines
// it was asked to wait for.
struct Events {
  explicit Events(int count) : events(count) {}
  int events;
  std::vector<Clock::Deadline> deadlines;
  Clock::EventWait Wait() {
    return [this](Clock::Deadline until) {
      deadlines.push_back(until);
      return events-- > 0;
    };
  }
};

// The deadline stays where it was through an event, and moves on by the time an event says
// does not count (the time stopped by the stop key).
TEST(Clocks, TheSystemClockWaitsToOneDeadlineThroughEveryEvent) {
  SystemClock clock;
  Events terminal(2);
  int handed = 0;
  const Steady::time_point before = Steady::now();
  clock.WaitThroughEvents(7000, terminal.Wait(), [&] {
    ++handed;
    return handed == 2 ? Clock::Duration(std::chrono::seconds(3)) : Clock::Duration{};
  });
  const Steady::time_point after = Steady::now();
  EXPECT_EQ(handed, 2);
  ASSERT_EQ(terminal.deadlines.size(), 3u);
  EXPECT_EQ(terminal.deadlines[1], terminal.deadlines[0]);
  EXPECT_EQ(terminal.deadlines[2], terminal.deadlines[0] + std::chrono::seconds(3));
  EXPECT_GE(terminal.deadlines.front(), before + std::chrono::milliseconds(7000));
  EXPECT_LE(terminal.deadlines.front(), after + std::chrono::milliseconds(7000));
}

TEST(Clocks, TheInstantClockKeepsEveryWaitAndHandsOnTheEventsAlreadyCome) {
  InstantClock clock;
  Events terminal(1);
  int handed = 0;
  clock.Wait(7000);
  clock.WaitThroughEvents(300, terminal.Wait(), [&] {
    ++handed;
    return Clock::Duration{};
  });
  clock.Wait(0);
  EXPECT_EQ(clock.Waits(), (std::vector<int>{7000, 300, 0}));
  EXPECT_EQ(handed, 1);
  ASSERT_EQ(terminal.deadlines.size(), 2u);
  EXPECT_LE(terminal.deadlines.back(), Steady::now());  // nothing is waited for
}

}  // namespace

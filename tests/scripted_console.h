// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a dialogue in-process: scripted keyboard lines in, the screen text out.
#pragma once

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/console.h"
#include "base/program_end.h"

struct ScriptedRun {
  std::string screen;               // everything written, the stop line included
  std::string errors;               // what the way out wrote on standard error (a stop's note)
  std::optional<ProgramStop> stop;  // set when the dialogue stopped the program
  int Status() const { return stop ? stop->status : -1; }
  std::vector<std::string> Pages() const;  // the screens between clears
};

// A screen transcript cut at its clears (a clear writes a form feed off a terminal).
inline std::vector<std::string> SplitAtClears(const std::string& screen) {
  std::vector<std::string> pages(1);
  for (char c : screen) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  return pages;
}

inline std::vector<std::string> ScriptedRun::Pages() const { return SplitAtClears(screen); }

// The stop that action() raised, or nothing: for consoles RunScripted cannot build (a failing
// keyboard or screen, a terminal).
template <typename Action>
std::optional<ProgramStop> StopOf(Action&& action) {
  try {
    action();
  } catch (const ProgramStop& stop) {
    return stop;
  }
  return std::nullopt;
}

// Runs dialogue(console) with the given keyboard lines, as a piped session sees them: each
// line taken is echoed, clears are form feeds, timed waits return at once, and the screen
// keeps its row (the prompt a malformed number's note names).
template <typename Dialogue>
ScriptedRun RunScripted(const std::string& keys, Dialogue&& dialogue) {
  std::istringstream in(keys);
  std::ostringstream out;
  ScreenRow row(*out.rdbuf());
  std::ostream screen(&row);
  ConsoleSetup setup{false, false, false};
  setup.row = &row;
  Console console(in, screen, setup);
  ScriptedRun run;
  run.stop = StopOf([&] { dialogue(console); });
  if (run.stop) {
    std::ostringstream errors;
    std::streambuf* const standardError = std::cerr.rdbuf(errors.rdbuf());
    EndProgram(console, *run.stop);
    std::cerr.rdbuf(standardError);
    run.errors = errors.str();
  }
  run.screen = out.str();
  return run;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a dialogue in-process: scripted keyboard lines in, the screen text out.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/console.h"

struct ScriptedRun {
  std::string screen;               // everything written, the stop line included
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

// Runs dialogue(console) with the given keyboard lines, as a piped session sees them: each
// line taken is echoed, clears are form feeds, timed waits return at once.
template <typename Dialogue>
ScriptedRun RunScripted(const std::string& keys, Dialogue&& dialogue) {
  std::istringstream in(keys);
  std::ostringstream out;
  Console console(in, out, ConsoleSetup{false, false, false});
  ScriptedRun run;
  try {
    dialogue(console);
  } catch (const ProgramStop& stop) {
    EndProgram(console, stop);
    run.stop = stop;
  }
  run.screen = out.str();
  return run;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The answers that choose an option at the main menu, from one place: a new option, or options
// numbered again, change the numbers here and nowhere else in the tests.
#pragma once

#include <string>

enum class Option { kRainfallEquation = 1, kCatchment = 2, kConduit = 3, kQuit = 4 };

// The line that chooses option at the menu, "2\n" for kCatchment.
inline std::string MenuChoice(Option option) {
  return std::to_string(static_cast<int>(option)) + "\n";
}

// The line that ends the program at the menu.
inline std::string Quit() { return MenuChoice(Option::kQuit); }

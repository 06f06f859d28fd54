// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_error.h"

// Raises a network fault as an exception and turns a caught one into what the user sees.
// FailNetwork packs kind, file, place and message into a NetworkError; ExitStatusOf and ErrorLine
// then read its kind and its text.
void FailNetwork(NetworkFault fault, const std::string& file, TextPlace place,
                 const std::string& message) {
  throw NetworkError{fault, file, place, message};
}

int ExitStatusOf(NetworkFault fault) {
  switch (fault) {
    case NetworkFault::kUnreadable: return 11;
    case NetworkFault::kColumn: return 12;
    case NetworkFault::kBadValue: return 13;
    case NetworkFault::kDuplicateReach: return 14;
    case NetworkFault::kUnknownDownstream: return 15;
    case NetworkFault::kCycle: return 16;
    case NetworkFault::kNoDiameter: return 17;
    case NetworkFault::kOutOfRange: return 18;
    case NetworkFault::kNoResult: return 19;
  }
  return 19;
}

std::string ErrorLine(const NetworkError& error) {
  // a fault of the whole file is at its start, so that every line has the same shape
  const TextPlace place = error.place.line > 0 ? error.place : TextPlace{1, 1};
  return error.file + ":" + std::to_string(place.line) + ":" + std::to_string(place.column) + ": " +
         error.message;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What stops a network run, where it was found, and the exit status that tells it apart.
//
//   TextPlace          line and column (from 1) of a text in a file
//   NetworkFault       the kinds of fault, one exit status each
//   NetworkError       a fault, its file and place, and the message for the engineer
//   FailNetwork        raises one (caught once, by RunNetwork)
//   ExitStatusOf       the status of a fault
//   ErrorLine          "ARQ:LINE:COLUMN: message"
#pragma once

#include <string>

struct TextPlace {
  int line = 0;    // from 1; 0 when the fault is the file's as a whole
  int column = 0;  // characters (not bytes) from 1
};

enum class NetworkFault {
  kUnreadable,         // the file cannot be read, or is no CSV table (quotes, encoding, empty)
  kColumn,             // a column missing, unknown or repeated, or a row of another width
  kBadValue,           // a malformed number, a value that must be given and is not, a bad letter
  kDuplicateReach,     // two reaches of one name
  kUnknownDownstream,  // a jusante that names no reach
  kCycle,              // reaches that flow into each other
  kNoDiameter,         // a gallery that no diameter of the catalog (or the one given) carries
  kOutOfRange,         // a value outside its physical range
  kNoResult,           // the calculation has no value (abc, the rainfall equation, a ditch)
};

// The statuses of a network run; every fault has one of its own, and none is a status of the
// menu (0, 1, 99, the run-time errors, the signals' 128 + n) but the success and the write error.
inline constexpr int kExitNetworkSized = 0;
inline constexpr int kExitNetworkFailsCheck = 10;  // written whole; a reach fails a design check

struct NetworkError {
  NetworkFault fault = NetworkFault::kUnreadable;
  std::string file;
  TextPlace place;
  std::string message;
};

[[noreturn]] void FailNetwork(NetworkFault fault, const std::string& file, TextPlace place,
                              const std::string& message);

int ExitStatusOf(NetworkFault fault);

// "ARQ:LINE:COLUMN: message", "ARQ:1:1: message" for a fault of the whole file; no line end.
std::string ErrorLine(const NetworkError& error);

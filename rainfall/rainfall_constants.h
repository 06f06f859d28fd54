// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rainfall constants A, B, C of i = A * (t + C)^B (i in mm/h, t in hours) and their store,
// the text file "abc" in the working folder: three lines, each fixed-point width 9, 4 decimals.
#pragma once

struct RainfallConstants {
  double A = 0;
  double B = 0;
  double C = 0;
};

inline constexpr const char* kConstantsFile = "abc";

// Where the constants of a calculation came from.
enum class ConstantsSource {
  kTyped,   // typed at the question, and stored
  kStored,  // read from the constants file
};

struct ChosenConstants {
  RainfallConstants constants;
  ConstantsSource source = ConstantsSource::kStored;
};

// Creates or replaces the whole constants file (through its links, keeping its owner and mode);
// the former file stays whole if this fails. Nothing else in the folder is touched.
void StoreRainfallConstants(const RainfallConstants& constants);

// Reads A, B and C from the constants file; a missing file is run-time error 2.
RainfallConstants LoadRainfallConstants();

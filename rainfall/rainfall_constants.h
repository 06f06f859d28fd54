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

// A value as the constants file holds it, to 4 decimals: what keeping the stored constants
// gives back for it.
double StoredFormOf(double x);

// What the constants file held. The program writes all three values, each with its line end,
// so a file that ends before the third, or right after its last digit, is damaged (cut short
// or emptied), and its values are not to be used.
struct StoredConstants {
  RainfallConstants constants;  // the values read, in the order A, B, C; the missing ones 0
  int valuesRead = 0;           // 0 to 3
  bool lastValueCut = false;    // the physical end of the file right after the last value read
  bool IsWhole() const { return valuesRead == 3 && !lastValueCut; }
};

// Reads A, B and C from the constants file; a missing file is run-time error 2, a malformed
// value run-time error 106.
StoredConstants LoadRainfallConstants();

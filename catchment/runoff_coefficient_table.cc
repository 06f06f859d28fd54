// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/runoff_coefficient_table.h"

namespace {

// Writes a fixed table of surfaces and their coefficient ranges to the console, one stored row per
// line. Nothing is computed, and nothing is handed back to the caller.
const char* const kRule = "************************************************************";

// Rows go out exactly as stored, so a new one must be padded by hand to the 60 characters of kRule
// to keep the columns aligned. The loop takes its count from the array.
const char* const kRows[] = {
    kRule,
    "      NATUREZA DA SUPERFICIE               VALORES DE C     ",
    kRule,
    "Telhados impermeaveis.....................  0.75 - 0.95     ",
    "Pavimentos de asfalto.....................  0.80 - 0.95     ",
    "Pavimentos de concreto....................  0.70 - 0.90     ",
    "Revestimentos de macadame ou pedregulho...  0.35 - 0.70     ",
    "Solos densos, impermeaveis................  0.40 - 0.65     ",
    "Solos impermeaveis, gramados..............  0.30 - 0.55     ",
    "Solos ligeiramente permeaveis.............  0.15 - 0.40     ",
    "Solos ligeiramente permeaveis, gramados...  0.10 - 0.30     ",
    "Solos pouco permeaveis....................  0.05 - 0.20     ",
    "Solos pouco permeaveis, gramados..........  0.00 - 0.10     ",
    kRule,
};

}  // namespace

void ShowRunoffCoefficientTable(Console& console) {
  for (const char* row : kRows) WriteLine(console, row);
}

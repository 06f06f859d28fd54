// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Entry time Ti (minutes) of the runoff into the drainage system.
//
//   kFaa...                  the bounds of the FAA formula's field: D, and S from ... to
//   FormulaReason            which bound chose the formula
//   ReasonForFormula         the reason, from D and S
//   ChooseEntryTimeFormula   FAA for D <= 245 m and 0.5 % <= S <= 2.5 %, California otherwise
//   FaaFormula               FAA formula
//   CaliforniaFormula        California Highway and Public Works formula
//   FloorEntryTime           the entry time is at least 5 minutes
#pragma once

enum class EntryTimeFormula { kFaa, kCalifornia };

inline constexpr double kFaaLongestPath = 245;    // m
inline constexpr double kFaaLeastSlope = 0.5;     // %
inline constexpr double kFaaSteepestSlope = 2.5;  // %

// The first bound that sends a catchment to the California formula, in the order of the tests,
// or none (the FAA formula).
enum class FormulaReason { kWithinFaaBounds, kPathTooLong, kSlopeTooGentle, kSlopeTooSteep };

// D: length of the runoff path (m); S: its slope (%).
FormulaReason ReasonForFormula(double D, double S);
EntryTimeFormula ChooseEntryTimeFormula(double D, double S);

// FAA: Ti = 1.8 * (1.1 - Cr) * sqrt(3.281 * D) / S^(1/3); D in m (3.281 * D in feet), S in %,
// Cr the runoff coefficient. Needs D >= 0 and S > 0.
double FaaFormula(double D, double S, double Cr);

// California Highway and Public Works: Ti = 57 * (L^3 / H)^0.385, L = D / 1000 in km, H the
// largest difference of level along the path in m. Needs D > 0 and H > 0.
double CaliforniaFormula(double D, double H);

// Ti below 5 minutes becomes 5 minutes.
double FloorEntryTime(double Ti);

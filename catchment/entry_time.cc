// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/entry_time.h"

#include <cmath>

FormulaReason ReasonForFormula(double D, double S) {
  if (D > kFaaLongestPath) return FormulaReason::kPathTooLong;
  if (S < kFaaLeastSlope) return FormulaReason::kSlopeTooGentle;
  if (S > kFaaSteepestSlope) return FormulaReason::kSlopeTooSteep;
  return FormulaReason::kWithinFaaBounds;
}

EntryTimeFormula ChooseEntryTimeFormula(double D, double S) {
  return ReasonForFormula(D, S) == FormulaReason::kWithinFaaBounds ? EntryTimeFormula::kFaa
                                                                   : EntryTimeFormula::kCalifornia;
}

double FaaFormula(double D, double S, double Cr) {
  // cube root of S as exp(ln(S) / 3), not std::cbrt: order kept for the printed digits
  const double s3 = std::exp(std::log(S) / 3);
  const double feetRoot = std::sqrt(3.281 * D);
  return ((1.1 - Cr) * 1.8) * feetRoot / s3;
}

double CaliforniaFormula(double D, double H) {
  const double L = D / 1000;  // km
  // 57 * (L^3 / H)^0.385 as exp of logs, 1.155 = 3 * 0.385: order kept for the printed digits
  const double hTerm = std::log(H) * 0.385;
  const double lTerm = std::log(L) * 1.155;
  return std::exp((std::log(57.0) + lTerm) - hTerm);
}

double FloorEntryTime(double Ti) { return Ti < 5 ? 5 : Ti; }

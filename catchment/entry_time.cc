#include "catchment/entry_time.h"

#include <cmath>

EntryTimeFormula ChooseEntryTimeFormula(double D, double S) {
  if (D > 245) return EntryTimeFormula::kCalifornia;
  if (S < 0.5) return EntryTimeFormula::kCalifornia;
  if (S > 2.5) return EntryTimeFormula::kCalifornia;
  return EntryTimeFormula::kFaa;
}

double FaaFormula(double D, double S, double Cr) {
  const double s3 = std::exp(std::log(S) / 3);  // cube root of S
  const double feetRoot = std::sqrt(3.281 * D);
  return ((1.1 - Cr) * 1.8) * feetRoot / s3;
}

double CaliforniaFormula(double D, double H) {
  const double L = D / 1000;
  const double hTerm = std::log(H) * 0.385;
  const double lTerm = std::log(L) * 1.155;
  return std::exp((std::log(57.0) + lTerm) - hTerm);
}

double FloorEntryTime(double Ti) { return Ti < 5 ? 5 : Ti; }

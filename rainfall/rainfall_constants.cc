// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_constants.h"

#include <optional>
#include <string>

#include "base/number_text.h"
#include "base/replace_file.h"
#include "base/text_source.h"

namespace {

// Where the errors of the constants file are said to be raised (see ErrorSite).
constexpr ErrorSite kConstantsFileSite{0xC98F, 0x0011};

constexpr int kStoredWidth = 9;  // columns of each value in the file
constexpr int kStoredDecimals = 4;

}  // namespace

// Written through ReplaceFile: a failure or a kill half-way leaves the former file whole.
void StoreRainfallConstants(const RainfallConstants& constants) {
  const auto line = [](double x) { return FormatFixed(x, kStoredWidth, kStoredDecimals) + "\r\n"; };
  ReplaceFile(kConstantsFile, line(constants.A) + line(constants.B) + line(constants.C));
}

double StoredFormOf(double x) {
  const std::string text = FormatFixed(x, kStoredWidth, kStoredDecimals);
  return ParseReal(text.substr(text.find_first_not_of(' '))).value_or(0);
}

StoredConstants LoadRainfallConstants() {
  TextFile file(kConstantsFile, kConstantsFileSite);
  StoredConstants stored;
  for (double* value : {&stored.constants.A, &stored.constants.B, &stored.constants.C}) {
    const std::optional<double> read = ReadRealIfAny(file);
    if (!read) break;  // the file ends here: the rest is missing
    *value = *read;
    ++stored.valuesRead;
    stored.lastValueCut = file.AtPhysicalEnd();
    SkipLine(file);
  }
  file.Close();
  return stored;
}

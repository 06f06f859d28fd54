// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_constants.h"

#include <string>

#include "base/number_text.h"
#include "base/replace_file.h"
#include "base/text_source.h"

namespace {

// Where the errors of the constants file are said to be raised (see ErrorSite).
constexpr ErrorSite kConstantsFileSite{0xC98F, 0x0011};

}  // namespace

// Written through ReplaceFile: a failure or a kill half-way leaves the former file whole.
void StoreRainfallConstants(const RainfallConstants& constants) {
  ReplaceFile(kConstantsFile, FormatFixed(constants.A, 9, 4) + "\r\n" +
                                  FormatFixed(constants.B, 9, 4) + "\r\n" +
                                  FormatFixed(constants.C, 9, 4) + "\r\n");
}

RainfallConstants LoadRainfallConstants() {
  TextFile file(kConstantsFile, kConstantsFileSite);
  RainfallConstants constants;
  constants.A = ReadReal(file);
  SkipLine(file);
  constants.B = ReadReal(file);
  SkipLine(file);
  constants.C = ReadReal(file);
  SkipLine(file);
  file.Close();
  return constants;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/ditch_linings.h"

std::optional<int> LiningOfCode(std::string_view code) {
  for (int k = 0; k < kDitchLiningCount; ++k) {
    if (kDitchLinings[k].code == code) return k;
  }
  return std::nullopt;
}

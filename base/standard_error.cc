// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/standard_error.h"

#include <iostream>

void SayOnStandardError(std::string_view text) {
  std::cerr << text << std::flush;
  std::cerr.clear();  // a failed write is not carried on to the next line said
}

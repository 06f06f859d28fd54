// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What option 1 tells of each rainfall equation it derives: the values, never the screen's text.
#pragma once

#include "rainfall/gauge_derivation.h"

// The observer of option 1; it does nothing unless a record overrides it. Told of a derivation
// once its constants are shown and stored in the constants file.
class RainfallLog {
 public:
  virtual ~RainfallLog() = default;
  virtual void RainfallEquationDerived(const RainfallDerivation& derivation) {
    static_cast<void>(derivation);
  }
};

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/rational_method.h"

double RationalMethodFlow(double Cr, double i, double Ac) {
  const double hectares = Ac / 10000;
  return (((Cr * i) * hectares) * 1000) / 360;
}

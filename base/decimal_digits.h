// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first twelve significant decimal digits of a double, truncated: what the fixed-point
// writer rounds from. Two ways to the same digits: the exact decimal expansion of the double,
// and a fast one: a product of integers in 128 bits for the magnitudes the program writes
// (1e-11 to 1e12), elsewhere the 17 correctly rounded digits of std::to_chars, and the exact
// expansion where those cannot decide.
//
//   TwelveDigits         the digits as a number, and the power of ten of the first
//   FirstTwelveDigits    the fast way
//   ExactTwelveDigits    the exact expansion
#pragma once

#include <cstdint>

// x = 0.d1 d2 ... d12 ... * 10^exponent, with digits = d1 d2 ... d12 (from 10^11 to 10^12 - 1).
struct TwelveDigits {
  std::uint64_t digits = 0;
  int exponent = 0;
  bool operator==(const TwelveDigits&) const = default;
};

// The first twelve significant digits of the exact decimal value of a finite x > 0, the rest
// dropped without rounding.
TwelveDigits FirstTwelveDigits(double x);

// The same, always from the exact decimal expansion (hundreds of digits for a small x).
TwelveDigits ExactTwelveDigits(double x);

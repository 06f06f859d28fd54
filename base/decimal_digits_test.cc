// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The fast digits against the exact expansion, on values where the fast way is most likely to
// go wrong. A longer run of the same cases (10^8 of them, in about ten minutes):
//   DRENAGEM_DIGITS_CASES=100000000 build/drenagem_tests --gtest_filter='FirstTwelveDigits.*'
#include "base/decimal_digits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>

namespace {

// The values of case k, from a generator seeded by k: a finite double > 0 from random bits
// (subnormals among them), one of the program's magnitudes, a decimal of 12 or 13 significant
// digits (a half of the 11th or 12th digit among them), a power of ten, a subnormal, a
// fraction of a power of two (exact in few digits); each also moved by up to three units in
// its last place either way.
double CaseValue(std::uint64_t k) {
  std::mt19937_64 random(k);
  const std::uint64_t bits = random();
  double x = 0;
  switch (k % 6) {
    case 0: x = std::bit_cast<double>(bits >> 1 & 0x7FEFFFFFFFFFFFFFu); break;
    case 1: x = std::exp(std::uniform_real_distribution<double>(-14, 21)(random)); break;
    case 2: {
      const int digits = 12 + static_cast<int>(bits % 2);
      const std::uint64_t low = digits == 12 ? 100000000000u : 1000000000000u;
      std::uint64_t D = low + random() % (9 * low);
      if (bits % 3 == 0) D = D / 10 * 10 + 5;  // a half of the digit before the last
      const int power = static_cast<int>(random() % 40) - 25 - digits;
      x = static_cast<double>(D) * std::pow(10.0, power);
      break;
    }
    case 3: x = std::pow(10.0, static_cast<int>(bits % 631) - 323); break;
    case 4: x = std::bit_cast<double>(bits & 0x000FFFFFFFFFFFFFu); break;
    case 5:
      x = std::ldexp(static_cast<double>(bits % 100000), -static_cast<int>(random() % 40));
      break;
  }
  const int moves = static_cast<int>(random() % 7) - 3;
  for (int m = 0; m < moves; ++m) x = std::nextafter(x, 0.0);
  for (int m = 0; m > moves; --m) x = std::nextafter(x, std::numeric_limits<double>::max());
  if (!(x > 0) || !std::isfinite(x)) x = std::numeric_limits<double>::denorm_min();
  return x;
}

std::uint64_t CaseCount() {
  const char* count = std::getenv("DRENAGEM_DIGITS_CASES");
  return count ? std::strtoull(count, nullptr, 10) : 1000000;
}

TEST(FirstTwelveDigits, AgreeWithTheExactExpansion) {
  const std::uint64_t count = CaseCount();
  std::uint64_t differ = 0;
  for (std::uint64_t k = 0; k < count; ++k) {
    const double x = CaseValue(k);
    const TwelveDigits fast = FirstTwelveDigits(x), exact = ExactTwelveDigits(x);
    if (!(fast == exact) && ++differ <= 10) {
      ADD_FAILURE() << "case " << k << ": " << std::hexfloat << x << std::defaultfloat << " gives "
                    << fast.digits << "e" << fast.exponent << ", exactly " << exact.digits << "e"
                    << exact.exponent;
    }
  }
  EXPECT_EQ(differ, 0u) << "of " << count;
}

// Checked with python3's decimal module (Decimal(x) is the exact value of the double x): 0.3 is
// 0.29999999999999998889..., 0.8 is 0.80000000000000004440..., 1722.482 is
// 1722.48199999999997089..., 2^-1074 is 4.94065645841246544176...e-324, 10^22 is exact, and
// 9007199254740993 is 2^53 + 1, which rounds to 2^53 = 9007199254740992.
TEST(FirstTwelveDigits, WorkedValues) {
  const struct {
    double x;
    std::uint64_t digits;
    int exponent;
  } cases[] = {
      {0.3, 299999999999, 0},
      {0.8, 800000000000, 0},
      {0.5, 500000000000, 0},
      {1722.482, 172248199999, 4},
      {1e22, 100000000000, 23},
      {std::numeric_limits<double>::denorm_min(), 494065645841, -323},
      {9007199254740993.0, 900719925474, 16},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstTwelveDigits(c.x), (TwelveDigits{c.digits, c.exponent})) << c.x;
    EXPECT_EQ(ExactTwelveDigits(c.x), (TwelveDigits{c.digits, c.exponent})) << c.x;
  }
}

}  // namespace

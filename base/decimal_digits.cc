// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/decimal_digits.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// A natural number in base 10^9, least significant limb first.
using BigNumber = std::vector<std::uint32_t>;
constexpr std::uint64_t kLimb = 1000000000;

void MultiplyBy(BigNumber& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : number) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimb);
    carry = product / kLimb;
  }
  while (carry != 0) {
    number.push_back(static_cast<std::uint32_t>(carry % kLimb));
    carry /= kLimb;
  }
}

// The number of decimal digits of a limb.
int DigitsOf(std::uint32_t limb) {
  int count = 1;
  while (limb >= 10) {
    limb /= 10;
    ++count;
  }
  return count;
}

}  // namespace

TwelveDigits ExactTwelveDigits(double x) {
  int binaryExponent = 0;
  const double fraction = std::frexp(x, &binaryExponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int e = binaryExponent - 53;  // x = mantissa * 2^e
  while (mantissa % 2 == 0) {
    mantissa /= 2;
    ++e;
  }
  BigNumber number{static_cast<std::uint32_t>(mantissa % kLimb),
                   static_cast<std::uint32_t>(mantissa / kLimb % kLimb),
                   static_cast<std::uint32_t>(mantissa / kLimb / kLimb)};
  while (number.size() > 1 && number.back() == 0) number.pop_back();
  // m * 2^e = m * 5^-e / 10^-e when e < 0.
  for (int k = e; k > 0; k -= std::min(k, 29)) MultiplyBy(number, 1u << std::min(k, 29));
  for (int k = -e; k > 0; k -= std::min(k, 13)) {
    std::uint32_t power = 1;
    for (int j = 0; j < std::min(k, 13); ++j) power *= 5;
    MultiplyBy(number, power);
  }
  const int fractionDigits = e < 0 ? -e : 0;
  // the digits from the most significant limb down, the first twelve kept
  TwelveDigits first;
  const int length = DigitsOf(number.back()) + 9 * static_cast<int>(number.size() - 1);
  first.exponent = length - fractionDigits;
  int taken = 0;
  for (std::size_t k = number.size(); k-- > 0 && taken < 12;) {
    const int width = k + 1 == number.size() ? DigitsOf(number[k]) : 9;
    std::uint32_t limb = number[k];
    std::uint32_t scale = 1;
    for (int j = 1; j < width; ++j) scale *= 10;
    for (int j = 0; j < width && taken < 12; ++j, ++taken) {
      first.digits = first.digits * 10 + limb / scale;
      limb %= scale;
      scale /= 10;
    }
  }
  for (; taken < 12; ++taken) first.digits *= 10;
  return first;
}

namespace {

// 10^p for p = 0 to 22, exact in 128 bits.
constexpr auto kPowersOfTen = [] {
  std::array<unsigned __int128, 23> powers{};
  powers[0] = 1;
  for (std::size_t p = 1; p < powers.size(); ++p) powers[p] = powers[p - 1] * 10;
  return powers;
}();

constexpr std::uint64_t kTwelveDigits = 1000000000000;  // 10^12
constexpr std::uint64_t kElevenDigits = 100000000000;   // 10^11

// From 1e-11 to 1e12, the magnitudes of every figure the program writes, x = m 2^e with
// m < 2^53 and -90 < e < -12, and d1 ... d12 = floor(x 10^p) = floor(m 10^p / 2^-e) for
// p = 12 - exponent, between 0 and 22: m 10^p < 2^127, an exact product of integers shifted
// right. The exponent is guessed from e, which puts it within one, and set by the result.
std::optional<TwelveDigits> ShiftedDigits(double x) {
  if (!(x >= 1e-11 && x < 1e12)) return std::nullopt;
  // a normal double: x = m 2^(b - 53) with 2^52 <= m < 2^53, 2^(b-1) <= x < 2^b
  const auto bits = std::bit_cast<std::uint64_t>(x);
  const std::uint64_t m = (bits & 0x000FFFFFFFFFFFFFu) | 0x0010000000000000u;
  const int binaryExponent = static_cast<int>(bits >> 52) - 1022;
  const int shift = 53 - binaryExponent;  // -e
  // the decimal exponent is floor(log10 x) + 1, within one of floor(b log10 2) + 1, which is
  // (b * 78913) >> 18 + 1 for |b| < 1000 (78913 / 2^18 = 0.30102920..., log10 2 = 0.30102999...)
  int exponent = ((binaryExponent * 78913) >> 18) + 1;
  for (int tries = 0; tries < 3; ++tries) {
    const int p = 12 - exponent;
    if (p < 0 || p > 22) return std::nullopt;
    const unsigned __int128 scaled = static_cast<unsigned __int128>(m) * kPowersOfTen[p];
    const auto digits = static_cast<std::uint64_t>(scaled >> shift);
    if (digits >= kTwelveDigits) {
      ++exponent;
    } else if (digits < kElevenDigits) {
      --exponent;
    } else {
      return TwelveDigits{digits, exponent};
    }
  }
  return std::nullopt;
}

// The 17 significant digits of std::to_chars are the exact decimal value rounded to nearest at
// the 17th digit. Rounding never moves a value past the 17-digit numbers on either side of
// it, and d1 ... d12 followed by five zeros, and the same plus one unit of the twelfth digit,
// are such numbers on either side of x: so the rounded digits begin with d1 ... d12, unless
// they end in five zeros (x rounded up to the next twelve digits, or x with nothing but zeros
// or digits too far down to show after its twelfth). Only then is the exact expansion needed.
TwelveDigits RoundedDigits(double x) {
  char text[32];  // d.dddddddddddddddde-308 at most
  const std::to_chars_result written =
      std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 16);
  // text: one digit, the point, 16 digits, 'e', the sign and the exponent
  std::uint64_t digits = static_cast<std::uint64_t>(text[0] - '0');
  for (int k = 2; k <= 12; ++k) digits = digits * 10 + static_cast<std::uint64_t>(text[k] - '0');
  const bool undecided = std::all_of(text + 13, text + 18, [](char c) { return c == '0'; });
  if (undecided) return ExactTwelveDigits(x);
  int power = 0;
  std::from_chars(text + 19 + (text[19] == '+' ? 1 : 0), written.ptr, power);
  return {digits, power + 1};
}

}  // namespace

TwelveDigits FirstTwelveDigits(double x) {
  if (const std::optional<TwelveDigits> shifted = ShiftedDigits(x)) return *shifted;
  return RoundedDigits(x);
}

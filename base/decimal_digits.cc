// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/decimal_digits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

// The 17 significant digits of std::to_chars are the exact decimal value rounded to nearest at
// the 17th digit. Rounding never moves a value past the 17-digit numbers on either side of
// it, and d1 ... d12 followed by five zeros, and the same plus one unit of the twelfth digit,
// are such numbers on either side of x: so the rounded digits begin with d1 ... d12, unless
// they end in five zeros (x rounded up to the next twelve digits, or x with nothing but zeros
// or digits too far down to show after its twelfth). Only then is the exact expansion needed.
TwelveDigits FirstTwelveDigits(double x) {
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

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two number syntaxes of the dialogue and of the data files, and the fixed-point writer.
#include "base/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/program_stop.h"

namespace {

// Where the writer's run-time errors are said to be raised (see ErrorSite).
constexpr std::uint16_t kSegment = 0xEF8A;
constexpr ErrorSite kNotANumber{kSegment, 0x0096};
constexpr ErrorSite kInfinite{kSegment, 0x0097};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<double> ParseReal(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  std::string normal;
  if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
  const std::size_t intStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  std::string_view intDigits = text.substr(intStart, i - intStart);
  bool point = false;
  std::string_view fracDigits;
  if (i < n && text[i] == '.') {
    point = true;
    const std::size_t fracStart = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && !point) return std::nullopt;  // empty, sign alone, "E5"
  normal += intDigits.empty() ? std::string_view("0") : intDigits;
  normal += '.';
  normal += fracDigits.empty() ? std::string_view("0") : fracDigits;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    const std::size_t expStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i == expStart) return std::nullopt;
    normal += text.substr(expStart, i - expStart);
  }
  if (i != n) return std::nullopt;
  errno = 0;
  const double value = std::strtod(normal.c_str(), nullptr);
  if (std::isinf(value)) return std::nullopt;  // beyond the range of the real type
  return value;
}

std::optional<std::int32_t> ParseInteger(std::string_view text) {
  constexpr std::uint64_t kLargest = 2147483647;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const bool hex = i < text.size() && text[i] == '$';
  if (hex) ++i;
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = hex ? HexValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    if (value > kLargest) return std::nullopt;
  }
  const auto magnitude = static_cast<std::int32_t>(value);
  return negative ? -magnitude : magnitude;
}

namespace {

// Exact decimal expansion of a finite x > 0: its significant digits, without leading zeros,
// and the power of ten of the first one, so that x = 0.d1d2d3... * 10^exponent.
struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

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

std::string DecimalText(const BigNumber& number) {
  std::string text = std::to_string(number.back());
  for (std::size_t k = number.size() - 1; k-- > 0;) {
    std::string limb = std::to_string(number[k]);
    text += std::string(9 - limb.size(), '0') + limb;
  }
  return text;
}

DecimalDigits ExactDigits(double x) {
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
  int fractionDigits = 0;
  // m * 2^e = m * 5^-e / 10^-e when e < 0.
  for (int k = e; k > 0; k -= std::min(k, 29)) MultiplyBy(number, 1u << std::min(k, 29));
  for (int k = -e; k > 0; k -= std::min(k, 13)) {
    std::uint32_t power = 1;
    for (int j = 0; j < std::min(k, 13); ++j) power *= 5;
    MultiplyBy(number, power);
  }
  if (e < 0) fractionDigits = -e;
  DecimalDigits result;
  result.digits = DecimalText(number);
  result.exponent = static_cast<int>(result.digits.size()) - fractionDigits;
  return result;
}

}  // namespace

// Fixed-point writer: 12 significant digits truncated, rounded half away from zero to d
// decimals and at most 11 significant digits; never an exponent.
std::string FormatFixed(double x, int w, int d) {
  if (std::isnan(x)) RunTimeError(kErrInvalidFloat, kNotANumber);
  if (std::isinf(x)) RunTimeError(kErrFloatOverflow, kInfinite);
  std::string units = "0";  // |x| in units of 10^-d, as decimal digits
  if (x != 0) {
    const DecimalDigits exact = ExactDigits(std::fabs(x));
    std::string first12 = exact.digits.substr(0, 12);
    first12.resize(12, '0');
    const int kept = std::min(exact.exponent + d, 11);
    if (kept >= 0) {
      std::int64_t rounded = 0;
      for (int k = 0; k < kept; ++k) rounded = rounded * 10 + (first12[k] - '0');
      if (first12[kept] >= '5') ++rounded;
      if (rounded != 0)
        units = std::to_string(rounded) + std::string(exact.exponent + d - kept, '0');
    }
  }
  if (units.size() < static_cast<std::size_t>(d) + 1) units.insert(0, d + 1 - units.size(), '0');
  std::string text = x < 0 ? "-" : "";
  text += units.substr(0, units.size() - d);
  if (d > 0) {
    text += '.';
    text.append(units, units.size() - d);
  }
  if (text.size() < static_cast<std::size_t>(w)) text.insert(0, w - text.size(), ' ');
  return text;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two number syntaxes of the dialogue and of the data files, and the fixed-point writer.
#include "base/number_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "base/decimal_digits.h"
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
  const bool negative = i < n && text[i] == '-';
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const std::size_t intStart = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::string_view intDigits = text.substr(intStart, i - intStart);
  bool point = false;
  std::string_view fracDigits;
  if (i < n && text[i] == '.') {
    point = true;
    const std::size_t fracStart = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    fracDigits = text.substr(fracStart, i - fracStart);
  }
  if (intDigits.empty() && !point) return std::nullopt;  // empty, sign alone, "E5"
  std::string_view exponent;                             // "e", its sign and digits
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    const std::size_t expStart = i++;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t digitsStart = i;
    while (i < n && IsDigit(text[i])) ++i;
    if (i == digitsStart) return std::nullopt;
    exponent = text.substr(expStart, i - expStart);
  }
  if (i != n) return std::nullopt;
  // std::from_chars rounds as strtod does (to nearest), on the text itself when it has no "+"
  // and digits on both sides of its point
  double value = 0;
  if (!text.starts_with('+') && !intDigits.empty() && (!point || !fracDigits.empty())) {
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + n, value);
    if (read.ec == std::errc() && read.ptr == text.data() + n) {
      if (std::isinf(value)) return std::nullopt;
      return value;
    }
  }
  // otherwise, and beyond the range of from_chars, strtod on the text with digits on both
  // sides of its point, which says what the value is (an infinity, or zero and the subnormals)
  std::string normal = negative ? "-" : "";
  normal += intDigits.empty() ? std::string_view("0") : intDigits;
  normal += '.';
  normal += fracDigits.empty() ? std::string_view("0") : fracDigits;
  normal += exponent;
  errno = 0;
  value = std::strtod(normal.c_str(), nullptr);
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

constexpr std::uint64_t kPowersOfTen[] = {
    1,        10,        100,        1000,        10000,        100000,       1000000,
    10000000, 100000000, 1000000000, 10000000000, 100000000000, 1000000000000};

}  // namespace

// Fixed-point writer: 12 significant digits truncated, rounded half away from zero to d
// decimals and at most 11 significant digits; never an exponent.
namespace {

// x / 10^n for n from 0 to 12, each a division by a constant (a multiplication), not by a
// variable.
std::uint64_t DropDigits(std::uint64_t x, int n) {
  switch (n) {
    case 0: return x;
    case 1: return x / 10;
    case 2: return x / 100;
    case 3: return x / 1000;
    case 4: return x / 10000;
    case 5: return x / 100000;
    case 6: return x / 1000000;
    case 7: return x / 10000000;
    case 8: return x / 100000000;
    case 9: return x / 1000000000;
    case 10: return x / 10000000000;
    case 11: return x / 100000000000;
    default: return x / 1000000000000;
  }
}

}  // namespace

void AppendFixed(std::string& out, double x, int w, int d) {
  if (std::isnan(x)) RunTimeError(kErrInvalidFloat, kNotANumber);
  if (std::isinf(x)) RunTimeError(kErrFloatOverflow, kInfinite);
  // |x| in units of 10^-d: the digits of rounded followed by zeros zeros
  std::uint64_t rounded = 0;
  int zeros = 0;
  if (x != 0) {
    const TwelveDigits first = FirstTwelveDigits(std::fabs(x));
    const int kept = std::min(first.exponent + d, 11);
    if (kept >= 0) {
      // the kept digits and the one after them, which rounds them
      const std::uint64_t withNext = DropDigits(first.digits, 11 - kept);
      rounded = withNext / 10;
      if (withNext % 10 >= 5) ++rounded;
      if (rounded != 0) zeros = first.exponent + d - kept;
    }
  }
  int written = 1;  // the digits of rounded (at most 12)
  while (written < 12 && rounded >= kPowersOfTen[written]) ++written;
  // the units at least d + 1 digits long, zeros in front; the sign, the point, the blanks
  const int units = std::max(written + zeros, d + 1);
  const int body = units + (x < 0) + (d > 0);
  const int blanks = std::max(w - body, 0);
  // The text, written from its end: the unit digits right to left (the last d of them after
  // the point; the digits of rounded after zeros zeros, zeros in front), the sign, the blanks.
  // A huge x has hundreds of unit digits.
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(blanks + body));
  char* const first = out.data() + start;
  char* to = first + blanks + body;
  for (int k = 0; k < units; ++k) {
    if (k == d && d > 0) *--to = '.';
    char digit = '0';
    if (k >= zeros && rounded != 0) {
      digit = static_cast<char>('0' + rounded % 10);
      rounded /= 10;
    }
    *--to = digit;
  }
  if (x < 0) *--to = '-';
  while (to != first) *--to = ' ';
}

std::string FormatFixed(double x, int w, int d) {
  std::string text;
  AppendFixed(text, x, w, d);
  return text;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzer for the number readers and the fixed-point writer: any text either parses to a finite
// value or is refused, every value prints in fixed point and reads back to what it was, and the
// writer's fast digits are those of the exact expansion (for every double of the input's bytes
// and its neighbours, beyond the cases the unit test runs).
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "base/console.h"
#include "base/decimal_digits.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckFixed(double x) {
  for (int d = 1; d <= 6; ++d) {
    const std::string text = FormatFixed(x, 9, d);
    Check(text.size() >= 9);
    Check(text.find_first_of("eEnNiI") == std::string::npos);
    const std::size_t start = text.find_first_not_of(' ');
    const std::optional<double> back = ParseReal(std::string_view(text).substr(start));
    Check(back.has_value());
    // Within half a unit of the last decimal, or of the eleventh significant digit.
    const double unit = std::max(0.5 * std::pow(10.0, -d), std::fabs(x) * 1e-10);
    Check(std::fabs(*back - x) <= unit * 1.000001);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const std::optional<double> real = ParseReal(text)) {
    Check(std::isfinite(*real));
    CheckFixed(*real);
  }
  if (const std::optional<std::int32_t> integer = ParseInteger(text)) {
    Check(*integer >= -2147483647);
  }
  if (size >= 8) {  // the raw bytes as a double: the writer copes with every finite value
    double x;
    __builtin_memcpy(&x, data, sizeof x);
    if (std::isfinite(x) && std::fabs(x) < 1e30) CheckFixed(x);
    double y = std::fabs(x);
    for (int k = 0; k < 3 && std::isfinite(y) && y > 0; ++k) {
      Check(FirstTwelveDigits(y) == ExactTwelveDigits(y));
      y = std::nextafter(y, 0.0);
    }
  }
  // The same text typed at the keyboard: numbers are read or the program stops cleanly.
  std::istringstream keys(text);
  std::ostringstream screen;
  InstantClock clock;
  Console console(keys, screen, ConsoleSetup{false, false, &clock});
  try {
    for (;;) {
      ReadRealNumber(console);
      ReadIntegerNumber(console);
      ReadAnswer(console);
      ReadOneCharacter(console);
    }
  } catch (const ProgramStop& stop) {
    Check(stop.status == kErrInvalidNumber || stop.status == kExitEndOfInput);
  }
  return 0;
}

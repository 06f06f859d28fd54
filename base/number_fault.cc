// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/number_fault.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/number_text.h"

namespace {

// Finds the likely cause of a number text that was refused, and supplies the quoted text and the
// words of its message. FaultOfNumber makes its tests in a fixed order and the first match wins,
// so later tests rely on what earlier ones ruled out. The fault it returns then steers
// QuotedNumberText and CauseOf. The text must already have been refused: a valid integer such as
// 12 would be called too large.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kShownCharacters = 16;  // of the text, before "..."

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with an optional sign: an integer that only its size makes malformed.
bool IsPlainInteger(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A real in the syntax, but beyond the range: strtod reads the whole text and overflows. The
// letters that strtod would also take (inf, nan, 0x...) are ruled out before.
bool OverflowsReal(std::string_view text) {
  const std::string copy(text);
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would count against
  // this text.
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  // The end test leaves out a text read only in part: 1.2.3 stops at the second point.
  return end == copy.c_str() + copy.size() && (errno == ERANGE || std::isinf(value));
}

}  // namespace

NumberFault FaultOfNumber(std::string_view text, NumberSyntax syntax, bool tooLong) {
  if (text.starts_with(kByteOrderMark)) return NumberFault::kByteOrderMark;
  if (tooLong) return NumberFault::kTooLong;
  if (text.find(',') != std::string_view::npos) return NumberFault::kDecimalComma;
  for (char c : text) {
    // Where char is signed, these bytes are negative and would escape the comparison without the
    // cast.
    if (static_cast<unsigned char>(c) > 127) return NumberFault::kNotAscii;
  }
  const bool hexInteger =
      syntax == NumberSyntax::kInteger && text.find('$') != std::string_view::npos;
  for (char c : text) {
    // The exponent letter passes for integers too, so 1e3 reaches ParseReal below and gives
    // kNotAnInteger, not kLetter.
    const bool exponent = c == 'e' || c == 'E';
    const bool hexDigit = hexInteger && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
    if (IsLetter(c) && !exponent && !hexDigit) return NumberFault::kLetter;
  }
  if (syntax == NumberSyntax::kInteger) {
    // Tested before ParseReal, which would accept 2147483648 as a real and give kNotAnInteger.
    if (IsPlainInteger(text) || hexInteger) return NumberFault::kIntegerTooLarge;
    if (ParseReal(text)) return NumberFault::kNotAnInteger;
    return NumberFault::kNotANumber;
  }
  if (OverflowsReal(text)) return NumberFault::kRealOutOfRange;
  return NumberFault::kNotANumber;
}

std::string QuotedNumberText(std::string_view text, NumberFault fault) {
  // The text must begin with the mark when this fault is passed, since remove_prefix beyond the
  // size is undefined.
  if (fault == NumberFault::kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  std::string shown = "\"";
  for (std::size_t k = 0; k < text.size() && k < kShownCharacters; ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    // A space (32) becomes '?' as well.
    shown += c > 32 && c < 127 ? static_cast<char>(c) : '?';
  }
  if (text.size() > kShownCharacters) shown += "...";
  shown += '"';
  return shown;
}

std::string_view CauseOf(NumberFault fault) {
  switch (fault) {
    case NumberFault::kByteOrderMark: return "tem a marca BOM do UTF-8";
    case NumberFault::kDecimalComma: return "tem virgula; use o ponto";
    case NumberFault::kNotAscii: return "tem acento ou simbolo";
    case NumberFault::kLetter: return "tem letras";
    case NumberFault::kNotAnInteger: return "nao e inteiro";
    case NumberFault::kIntegerTooLarge: return "passa de 2147483647";
    case NumberFault::kRealOutOfRange: return "esta fora do alcance";
    case NumberFault::kTooLong: return "e longo demais";
    case NumberFault::kNotANumber: break;
  }
  return "nao e um numero";
}

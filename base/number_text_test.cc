// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number syntaxes of the dialogue and the fixed-point writer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/program_stop.h"
#include "tests/scripted_console.h"

namespace {

// Worked examples: 1e3 is 1000, -.25 is -0.25, +7 followed by a point is 7; the others by hand.
TEST(ParseReal, AcceptedTexts) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12", 12},         {"3.5", 3.5},
      {"1e3", 1000},      {"1E3", 1000},
      {"-.25", -0.25},    {"+7.", 7},
      {"5.", 5},          {".5", 0.5},
      {".", 0},           {"-0", 0},
      {"2.5e-3", 0.0025}, {"1E+2", 100},
      {"007", 7},         {"1.7e308", 1.7e308},
      {"0.1", 0.1},       {"123456.789", 123456.789},
  };
  for (const auto& c : cases) {
    const auto value = ParseReal(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ParseReal, MalformedTexts) {
  for (const char* text : {"", "+", "-", "2,5", "3.5metros", "1e", "1e+", "e5", "1.2.3", "--1",
                           "$10", "1x", "1e999", "-1e400", "0x10", "inf", "nan", "1 2"}) {
    EXPECT_FALSE(ParseReal(text).has_value()) << text;
  }
}

// Worked examples: +4, 04, 65537 and a dollar sign before hexadecimal digits; the others by hand.
TEST(ParseInteger, AcceptedTexts) {
  const struct {
    const char* text;
    std::int32_t value;
  } cases[] = {
      {"4", 4},
      {"+4", 4},
      {"04", 4},
      {"-1", -1},
      {"$1F", 31},
      {"$1f", 31},
      {"-$10", -16},
      {"+$3", 3},
      {"65537", 65537},
      {"2147483647", 2147483647},
      {"-2147483647", -2147483647},
      {"$7FFFFFFF", 2147483647},
  };
  for (const auto& c : cases) {
    const auto value = ParseInteger(c.text);
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
  }
}

TEST(ParseInteger, MalformedTexts) {
  for (const char* text : {"", "+", "$", "-$", "2x", "1,0", "a", "4.0", "1e3", "2147483648",
                           "-2147483648", "$80000000", "99999999999999999999", "$G", "$-1"}) {
    EXPECT_FALSE(ParseInteger(text).has_value()) << text;
  }
}

// Worked examples: 65537 is option 1 and 65540 option 4; 32768 by hand.
TEST(ParseInteger, SixteenBitStorageKeepsTheLowBits) {
  EXPECT_EQ(static_cast<std::int16_t>(*ParseInteger("65537")), 1);
  EXPECT_EQ(static_cast<std::int16_t>(*ParseInteger("65540")), 4);
  EXPECT_EQ(static_cast<std::int16_t>(*ParseInteger("32768")), -32768);
}

// These texts and those of the next test were checked by an independent computation: the rule of
// the writer applied in python3 to the exact decimal value of each double (decimal.Decimal),
// its first 12 significant digits rounded half away from zero to the decimals asked, to 11
// significant digits at most.
TEST(FormatFixed, WidthsDecimalsAndRounding) {
  const struct {
    double x;
    int w, d;
    const char* text;
  } cases[] = {
      {3.14159, 8, 3, "   3.142"},
      {-0.5, 9, 4, "  -0.5000"},
      {0.0006, 6, 3, " 0.001"},          // 5.99999999999999947e-4: rounds up at the 3rd decimal
      {123456.789, 8, 3, "123456.789"},  // the field grows
      {-0.0004, 6, 3, "-0.000"},         // the minus sign stays on a zero result
      {-0.00004, 1, 3, "-0.000"},
      {0, 9, 4, "   0.0000"},
      {100, 9, 4, " 100.0000"},
      {123456.789, 9, 4, "123456.7890"},
      {1234.56789, 9, 4, "1234.5679"},
      {0.5, 1, 0, "1"},
      {2.5, 5, 1, "  2.5"},
      {0.05, 4, 1, " 0.1"},  // 0.05000000000000000277: half goes away from zero
      {-0.05, 4, 1, "-0.1"},
      {0.25, 4, 1, " 0.3"},  // exactly a half
      {1.125, 5, 2, " 1.13"},
      {9.9996, 1, 3, "10.000"},  // the carry adds a digit
      {99999.99999, 1, 4, "100000.0000"},
      // Eleven significant digits at most: the twelfth decides the rounding.
      {123456.789, 1, 6, "123456.789000"},
      {1234567.891234, 1, 6, "1234567.891200"},
      {1e15, 1, 2, "1000000000000000.00"},
      {1e20 / 3, 1, 1, "33333333333000000000.0"},
      {0.000049999999999999, 1, 4, "0.0000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.x, c.w, c.d), c.text) << c.x << " " << c.w << " " << c.d;
  }
}

TEST(FormatFixed, ElevenSignificantDigitsAtMost) {
  // From 100000 up, six decimals would need twelve digits: the eleventh is the last kept, the
  // twelfth rounds it and everything after it is dropped (printf would show 123456.789013).
  EXPECT_EQ(FormatFixed(123456.7890129, 1, 6), "123456.789010");
  EXPECT_EQ(FormatFixed(123456.7890549, 1, 6), "123456.789050");
  EXPECT_EQ(FormatFixed(123456.7890551, 1, 6), "123456.789060");
  EXPECT_EQ(FormatFixed(-987654.3210987, 1, 6), "-987654.321100");
  // Exact binary halves go away from zero, where printf rounds them to even.
  EXPECT_EQ(FormatFixed(0.125, 1, 2), "0.13");
  EXPECT_EQ(FormatFixed(-0.375, 1, 2), "-0.38");
  EXPECT_EQ(FormatFixed(2.5, 1, 0), "3");
}

TEST(FormatFixed, ExtremeMagnitudesNeverUseAnExponent) {
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::denorm_min(), 1, 6), "0.000000");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::denorm_min(), 1, 3), "-0.000");
  const std::string largest = FormatFixed(std::numeric_limits<double>::max(), 1, 1);
  EXPECT_EQ(largest.size(), 311u);
  EXPECT_EQ(largest.substr(0, 11), "17976931349");  // 1.7976931348623157e308 at 11 digits
  EXPECT_EQ(largest.substr(11), std::string(298, '0') + ".0");
}

TEST(FormatFixed, NonFiniteValuesStopTheProgram) {
  EXPECT_EQ(RunScripted("", [](Console&) { FormatFixed(std::nan(""), 9, 4); }).Status(), 207);
  EXPECT_EQ(RunScripted("", [](Console&) { FormatFixed(-HUGE_VAL, 9, 4); }).Status(), 205);
}

}  // namespace

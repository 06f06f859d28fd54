// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/circular_capacity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/number_text.h"

namespace {

constexpr double n = 0.013, Q = 0.5, S = 0.005;
constexpr double pi = std::numbers::pi;

// Manning's flow of the segment written out plainly, with std::pow.
double PlainSegmentFlow(double D, double TETA) {
  const double A = D * D * (TETA - std::sin(TETA)) / 8;
  const double Rh = A / (TETA * D / 2);
  return A * std::pow(Rh, 2.0 / 3) * std::sqrt(S) / n;
}

TEST(AngleLessSine, KeepsItsDigitsForSmallAngles) {
  for (const double TETA : {1e-3, 0.01, 0.3, 0.999, 1.0, 1.5, 3.0, 6.0}) {
    const long double x = TETA;
    const long double exact = x - std::sin(x);  // 64-bit mantissa: enough digits left here
    EXPECT_NEAR(AngleLessSine(TETA) / exact, 1, 1e-11) << TETA;
  }
  const double tiny = 1e-8;
  EXPECT_NEAR(AngleLessSine(tiny) / (tiny * tiny * tiny / 6), 1, 1e-15);
}

// 5.278107 rad and 0.938 of the diameter checked by an independent computation: the zero of the
// derivative of Manning's flow of the segment in TETA, python3 with mpmath at 40 digits.
TEST(AngleOfLargestFlow, TopOfManningsFlowAtAboutNinetyFourPercentDepth) {
  const double TETA = AngleOfLargestFlow();
  EXPECT_NEAR(TETA, 5.278107, 1e-6);
  EXPECT_NEAR((1 - std::cos(TETA / 2)) / 2, 0.938, 0.0005);
  EXPECT_LT(PlainSegmentFlow(0.6, TETA - 0.001), PlainSegmentFlow(0.6, TETA));
  EXPECT_LT(PlainSegmentFlow(0.6, TETA + 0.001), PlainSegmentFlow(0.6, TETA));
}

// Qmax 0.467, Qp 0.434 and their ratio 1.0757 checked by an independent computation in python3
// with mpmath (Manning's flow of the segment at the angle above and of the full pipe); the full
// pipe also by the plain formula here.
TEST(CapacityOfPipe, TheSixtyCentimetrePipeCarriesLessThanHalfACubicMetre) {
  const PipeCapacity capacity = CapacityOfPipe(n, S, 0.6);
  EXPECT_EQ(FormatFixed(capacity.Qmax, 8, 3), "   0.467");
  EXPECT_EQ(FormatFixed(capacity.Qp, 8, 3), "   0.434");
  // full pipe: A = pi D^2 / 4, Rh = D / 4
  const double full = pi * 0.36 / 4 * std::pow(0.6 / 4, 2.0 / 3) * std::sqrt(S) / n;
  EXPECT_NEAR(capacity.Qp / full, 1, 1e-12);
  EXPECT_NEAR(capacity.Qmax / capacity.Qp, 1.0757, 0.0001);
}

TEST(NormalDepthAngle, CarriesQToATenthOfABillionth) {
  const double TETAmax = AngleOfLargestFlow();
  for (const double D : {0.616, 0.626, 0.8, 2.4, 3.0, 100.0}) {
    const double TETA = NormalDepthAngle(n, Q, S, D).value();
    EXPECT_GT(TETA, 0) << D;
    EXPECT_LE(TETA, TETAmax) << D;  // the lower of two depths where there are two
    EXPECT_NEAR(PlainSegmentFlow(D, TETA) / Q, 1, 1e-10) << D;
  }
  // the passes' angle in the gallery's worked example (D 0.8)
  EXPECT_NEAR(NormalDepthAngle(n, Q, S, 0.8).value(), 3.223076, 0.0001);
}

// The fills checked by an independent computation: the root in TETA of Manning's flow of the
// segment equal to Q, by bisection in python3 with mpmath at 40 digits, then 100 h / D.
TEST(NormalDepthAngle, FillsOfPipesTooLargeForTheSuccessiveApproximations) {
  const struct {
    double Q, S, D;
    const char* fill;
  } cases[] = {{0.5, 0.005, 2.4, "11.61"},
               {0.5, 0.005, 3.0, " 8.75"},
               {0.05, 0.01, 1.0, " 9.99"},
               {0.05, 0.01, 1.2, " 7.94"},
               {0.05, 0.01, 1.5, " 6.00"}};
  for (const auto& c : cases) {
    const double TETA = NormalDepthAngle(n, c.Q, c.S, c.D).value();
    EXPECT_EQ(FormatFixed(100 * (1 - std::cos(TETA / 2)) / 2, 5, 2), c.fill) << c.D;
  }
}

TEST(NormalDepthAngle, NoneAboveTheLargestFlow) {
  EXPECT_FALSE(NormalDepthAngle(n, Q, S, 0.6));
  EXPECT_FALSE(NormalDepthAngle(n, Q, S, 0.1));
  const PipeCapacity capacity = CapacityOfPipe(n, S, 0.6);
  EXPECT_NEAR(NormalDepthAngle(n, capacity.Qmax, S, 0.6).value(), capacity.TETAmax, 1e-6);
  EXPECT_FALSE(NormalDepthAngle(n, capacity.Qmax * (1 + 1e-9), S, 0.6));
}

TEST(NormalDepthAngle, ValuesAtTheEdgesOfTheRealNumbersEndWithoutAnAngleOrWithOne) {
  // Each returns at once: an angle in (0, 2 pi] or none, never a value outside.
  const struct {
    double n, Q, S, D;
  } cases[] = {{1e-300, Q, 1e300, 0.8}, {n, Q, S, 1e300},  {n, 1e-300, S, 1e300},
               {1e300, Q, 1e-300, 0.8}, {n, Q, S, 1e-300}, {n, 1e-300, S, 1000}};
  for (const auto& c : cases) {
    const std::optional<double> TETA = NormalDepthAngle(c.n, c.Q, c.S, c.D);
    if (TETA) {
      EXPECT_TRUE(*TETA > 0 && *TETA <= 2 * pi) << c.D << " " << *TETA;
    }
  }
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/circular_capacity.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr double kFlowTolerance = 1e-10;  // relative, the normal depth's flow against Q

// The root finder reports a bad bracket by a NaN, never by an exception.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>>;

// ln of the section factor A Rh^(2/3) / D^(8/3) of the segment of central angle TETA, with
// A / D^2 = (TETA - sin TETA) / 8 and Rh / D = (TETA - sin TETA) / (4 TETA), a sum of logs:
// order kept for the printed digits.
double LogSectionFactor(double TETA) {
  const double a = AngleLessSine(TETA);
  return (std::log(a) - std::log(8.0)) + 2 * (std::log(a) - std::log(4 * TETA)) / 3;
}

// ln of the pipe's conveyance scale D^(8/3) S^(1/2) / n, m3/s, a sum of logs in the order of
// Manning's velocity: order kept for the printed digits.
double LogPipeScale(double n, double S, double D) {
  return ((8 * std::log(D)) / 3 + 0.5 * std::log(S)) - std::log(n);
}

}  // namespace

double AngleLessSine(double TETA) {
  if (TETA >= 1) return TETA - std::sin(TETA);
  // TETA^3 / 3! - TETA^5 / 5! + TETA^7 / 7! - ..., ten terms past the first, each from the one
  // before and added from the largest: order kept for the printed digits
  double term = TETA * TETA * TETA / 6;
  double sum = term;
  for (int k = 1; k <= 10; ++k) {
    term = -term * TETA * TETA / ((2 * k + 2) * (2 * k + 3));
    sum += term;
  }
  return sum;
}

double SegmentFlow(double n, double S, double D, double TETA) {
  // Manning: Q = A Rh^(2/3) S^(1/2) / n, m3/s, as exp of logs: order kept for the printed digits
  return std::exp(LogPipeScale(n, S, D) + LogSectionFactor(TETA));
}

double AngleOfLargestFlow() {
  // the section factor rises from 0 to its top near 5.278 rad and falls to 2 pi; the angle is
  // the same for every pipe, so it is found once
  static const double angle = [] {
    const auto negative = [](double TETA) { return -LogSectionFactor(TETA); };
    return boost::math::tools::brent_find_minima(negative, std::numbers::pi, kFullAngle,
                                                 std::numeric_limits<double>::digits / 2)
        .first;
  }();
  return angle;
}

PipeCapacity CapacityOfPipe(double n, double S, double D) {
  PipeCapacity capacity;
  capacity.TETAmax = AngleOfLargestFlow();
  capacity.Qmax = SegmentFlow(n, S, D, capacity.TETAmax);
  capacity.Qp = SegmentFlow(n, S, D, kFullAngle);
  return capacity;
}

std::optional<double> NormalDepthAngle(double n, double Q, double S, double D) {
  // ln(Manning's flow / Q) at TETA: rises through 0 at the normal depth
  const double needed = std::log(Q) - LogPipeScale(n, S, D);
  const auto excess = [needed](double TETA) { return LogSectionFactor(TETA) - needed; };

  const double high = AngleOfLargestFlow();
  const double atHigh = excess(high);
  if (!(atHigh >= -kFlowTolerance)) return std::nullopt;  // Q above Qmax
  if (atHigh <= kFlowTolerance) return high;              // Q is Qmax
  // a lower end where the pipe carries less than Q, halving the angle
  double low = high / 2;
  double atLow = excess(low);
  while (!(atLow < 0 && std::isfinite(atLow))) {
    low /= 2;
    if (!(low > 0)) return std::nullopt;
    atLow = excess(low);
  }

  const auto settled = [&](double a, double b) {
    return std::fabs(excess(b) - excess(a)) <= kFlowTolerance;
  };
  std::uintmax_t maxIterations = 200;
  const auto [a, b] = boost::math::tools::toms748_solve(excess, low, high, atLow, atHigh, settled,
                                                        maxIterations, QuietPolicy());
  const double TETA = (a + b) / 2;
  if (!(std::fabs(excess(TETA)) <= kFlowTolerance)) return std::nullopt;
  return TETA;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/gallery_swing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "conduit/circular_gallery.h"
#include "conduit/velocity_iteration.h"

// The proof. Write f(V) for the Manning velocity that a pass computes from the estimate V in
// exact arithmetic, g(V) = (f(V) + V) / 2 for the next estimate and dV = |f(V) - V|.
//
// 1. TETA is proportional to X^2.5, so to V^-2.5; Rh to 1 - sin TETA / TETA; f to Rh^(2/3).
//    So f decreases, and d ln f / d ln V = -(5/3) e(TETA), where
//    e(T) = d ln(1 - sin T / T) / d ln T = (sin T - T cos T) / (T - sin T).
// 2. e decreases on (0, pi), from 2 to 1. With x = T / 2 its derivative has the sign of
//    2 x^2 - x tan x - sin^2 x, and x tan x + sin^2 x - 2 x^2 is a power series with no term
//    below x^6 and none negative: the x^2k coefficient of x tan x, 2^2k (2^2k - 1) |B_2k| / (2k)!,
//    is at least 2^(2k - 1) / (2k)!, the size of that of sin^2 x, because (2^2k - 1) |B_2k| is
//    1/2 at k = 2 and grows with k. So the series is positive for 0 < x < pi / 2.
// 3. On an interval [lo, hi] where TETA stays in (0, pi), |f'(V)| = (5/3) e(TETA(V)) f(V) / V is
//    at least (5/3) e(TETA(lo)) f(hi) / hi, since TETA is largest at lo and f(V) / V smallest at
//    hi. Where that exceeds 1, g decreases, and the image of [lo, hi] is [g(hi), g(lo)].
// 4. Two such intervals Low below High with g(Low) inside High and g(High) inside Low trap the
//    estimate: once in one of them, it swings between them for ever. f(V) - V decreases, so
//    when it is at least twice the tolerance at the top of Low and at most minus twice the
//    tolerance at the bottom of High, no pass from either settles.
// 5. In floating point a pass gives f(V) (1 + d) with |d| below 1e-10 wherever TETA >= 0.01 and
//    every logarithm it takes lies within +-50: its operations (glibc's log, exp and sin are
//    within a few units in the last place, about 1e-16) add relative errors of a few 1e-16
//    times the logarithms they sum, and 1 - sin TETA / TETA, at least TETA^2 / 12 on (0, pi],
//    multiplies the error of sin TETA / TETA by at most 12 / TETA^2 = 1.2e5. Every inequality
//    below is checked with a relative margin of 1e-8, a hundred times that, which also covers
//    the roundings of the check itself. Every value of a pass in the intervals is then finite.
//
// The intervals are guessed from four more passes: the estimates of even and of odd rank each
// approach their end of the swing geometrically, so Low or High is centred on the end that
// the even ones extrapolate to, and the other is its image. A wrong guess only fails the proof.

namespace {

constexpr double kMargin = 1e-8;         // relative, on every inequality of the proof
constexpr double kSmallestAngle = 0.01;  // rad: below it the error bound of a pass fails
constexpr double kLargestLog = 50;       // the logarithms of a pass within +-50

// A pass at V: the estimate and what the pass computes from it.
struct Point {
  double V = 0;     // the estimate, m/s
  double TETA = 0;  // rad
  double Rh = 0;    // m
  double Vm = 0;    // m/s
};

struct Interval {
  double lo = 0, hi = 0;
};

class Passes {
 public:
  Passes(double n, double Q, double S, double D) : n_(n), Q_(Q), S_(S), D_(D) {}

  Point At(double V) const {
    const GalleryResults pass = GalleryPass(n_, Q_, S_, D_, V);
    return {V, pass.TETA, pass.Rh, pass.Vm};
  }

  // X = 8 Q / (V D^2) as the pass computes it.
  double X(double V) const { return (8 * Q_) / ((V * D_) * D_); }

 private:
  double n_, Q_, S_, D_;
};

bool WithinLogs(double x) { return x > 0 && std::fabs(std::log(x)) <= kLargestLog; }

// e(T) = (sin T - T cos T) / (T - sin T), d ln Rh / d ln TETA.
double RadiusElasticity(double T) { return (std::sin(T) - T * std::cos(T)) / (T - std::sin(T)); }

// Where every pass from [lo, hi] keeps within the error bound of step 5, and g decreases
// (step 3): the bounds of g over it, the errors of the passes included; none otherwise.
std::optional<Interval> ImageOf(const Passes& passes, Interval I) {
  if (!(I.lo > 0 && I.lo < I.hi)) return std::nullopt;
  const Point lo = passes.At(I.lo), hi = passes.At(I.hi);
  const bool bounded = lo.TETA * (1 + kMargin) < std::numbers::pi &&
                       hi.TETA * (1 - kMargin) >= kSmallestAngle && WithinLogs(passes.X(I.lo)) &&
                       WithinLogs(passes.X(I.hi)) && WithinLogs(lo.Rh) && WithinLogs(hi.Rh) &&
                       WithinLogs(lo.Vm) && WithinLogs(hi.Vm);
  if (!bounded) return std::nullopt;
  const double steepest =
      (5.0 / 3) * RadiusElasticity(lo.TETA * (1 + kMargin)) * (hi.Vm * (1 - kMargin) / hi.V);
  if (!(steepest > 1 + kMargin)) return std::nullopt;
  return Interval{((hi.Vm + hi.V) / 2) * (1 - kMargin) - kMargin * lo.Vm,
                  ((lo.Vm + lo.V) / 2) * (1 + kMargin) + kMargin * lo.Vm};
}

bool Inside(Interval inner, Interval outer) { return inner.lo >= outer.lo && inner.hi <= outer.hi; }

// No pass from Low or High settles (step 4).
bool NoneSettles(const Passes& passes, Interval low, Interval high) {
  if (!(low.hi < high.lo)) return false;
  const Point top = passes.At(low.hi), bottom = passes.At(high.lo);
  const Point lowest = passes.At(low.lo);
  const double below = top.Vm * (1 - kMargin) - top.V - kMargin * lowest.Vm;
  const double above = bottom.V - bottom.Vm * (1 + kMargin) - kMargin * bottom.Vm;
  return below >= 2 * kVelocityTolerance && above >= 2 * kVelocityTolerance;
}

}  // namespace

bool GallerySwingsForever(double n, double Q, double S, double D, double V) {
  if (!(WithinLogs(n) && WithinLogs(Q) && WithinLogs(S) && WithinLogs(D) && WithinLogs(V))) {
    return false;
  }
  const Passes passes(n, Q, S, D);
  double estimates[5] = {V};  // V and the four estimates after it
  for (int k = 1; k < 5; ++k) {
    const Point pass = passes.At(estimates[k - 1]);
    estimates[k] = (pass.Vm + pass.V) / 2;
    if (!std::isfinite(estimates[k])) return false;
  }
  const double v0 = estimates[0], v2 = estimates[2], v4 = estimates[4];
  double end = v4, radius = 0;  // where the even estimates go, and how far V is from it
  if (v2 != v0) {
    const double ratio = (v4 - v2) / (v2 - v0);
    if (!(ratio >= 0 && ratio < 0.9999)) return false;
    end = v4 + (v4 - v2) * ratio / (1 - ratio);
    radius = 1.25 * std::fabs(end - v0);
  }
  radius = std::max(radius, 1e-6 * v0);
  const Interval even{end - radius, end + radius};
  const std::optional<Interval> odd = ImageOf(passes, even);
  if (!odd) return false;
  const std::optional<Interval> back = ImageOf(passes, *odd);
  if (!back || !Inside(*back, even) || !(even.lo <= v0 && v0 <= even.hi)) return false;
  return even.hi < odd->lo ? NoneSettles(passes, even, *odd) : NoneSettles(passes, *odd, even);
}

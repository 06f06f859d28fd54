// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/circular_gallery.h"

#include "conduit/gallery_swing.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Constant of the first velocity estimate, m/s at n = Q = S = 1, the trapezoid's 0.61. Kept as
// written: the number of passes and so the last digits depend on it. For a pipe Manning gives
// 0.60 to 0.63 at fills of 30 to 85 % (0.609 at 80 %).
constexpr double kFirstEstimate = 0.61;

// Manning's formula at 85 % fill, so that the minimum diameter carries Q at that depth:
// 1 / ((A / D^2) * (Rh / D)^(2/3)) of the wetted segment of a pipe filled to 0.85 D, which is
// 3.1135838 (the constant agrees to seven digits). Kept as written: Dmin keeps its digits.
constexpr double kManningAt85PercentFill = 3.113583609;

}  // namespace

namespace {

// The logarithms of a pass that depend on the trial alone, taken once for all its passes: the
// same values as the pass would take each time, and so the same digits.
struct GalleryLogs {
  double w0 = 0;          // (8 ln D) / 3 + 0.5 ln S, the first two terms of w
  double log8 = 0;        // ln 8
  double logQ = 0;        // ln Q
  double logn = 0;        // ln n
  double logQuarter = 0;  // ln 0.25
  ManningTerms manning;
};

GalleryLogs LogsOf(double n, double Q, double S, double D) {
  GalleryLogs logs;
  double w = (8 * std::log(D)) / 3;
  w = w + 0.5 * std::log(S);
  logs.w0 = w;
  logs.log8 = std::log(8.0);
  logs.logQ = std::log(Q);
  logs.logn = std::log(n);
  logs.logQuarter = std::log(0.25);
  logs.manning = ManningTermsOf(S, n);
  return logs;
}

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
GalleryResults PassWithLogs(const GalleryLogs& logs, double Q, double D, double V) {
  GalleryResults pass;
  // X = 8 * (Q / V) / D^2, the value of TETA - sin TETA for the wetted area Q / V
  const double X = (8 * Q) / ((V * D) * D);
  // TETA = 0.25 * (D^(8/3) * S^(1/2) * X^(5/3) / (8 * Q * n))^1.5, rad, as exp of logs
  // accumulated term by term in w: order kept for the printed digits
  double w = logs.w0;  // (8 ln D) / 3 + 0.5 ln S
  w = w + (5 * std::log(X)) / 3;
  w = w - logs.log8;
  w = w - logs.logQ;
  w = w - logs.logn;
  pass.TETA = std::exp(logs.logQuarter + 1.5 * w);
  // hydraulic radius of a circular segment, Rh = (D / 4) * (1 - sin TETA / TETA), m
  pass.Rh = (D / 4) * (1 - std::sin(pass.TETA) / pass.TETA);
  pass.Vm = ManningVelocity(pass.Rh, logs.manning);
  return pass;
}

}  // namespace

GalleryResults GalleryPass(double n, double Q, double S, double D, double V) {
  return PassWithLogs(LogsOf(n, Q, S, D), Q, D, V);
}

namespace {

// Depth and fill from the central angle of a trial, each value as written: order kept for the
// printed digits.
void DeriveDepthAndFill(GalleryResults& trial, double D) {
  // water depth h = (1 - cos(TETA / 2)) * D / 2, m
  trial.h = ((1 - std::cos(trial.TETA / 2)) * D) / 2;
  // fill = 100 * h / D, %
  trial.fill = (trial.h * 100) / D;
}

}  // namespace

double MinimumDiameter(double n, double Q, double S) {
  // Dmin = (3.113583609 * Q * n / S^0.5)^0.375, m,
  // as exp of logs: order kept for the printed digits
  return std::exp(
      (((std::log(kManningAt85PercentFill) + std::log(Q)) + std::log(n)) - 0.5 * std::log(S)) *
      0.375);
}

GalleryResults GalleryTrial(double n, double L, double Q, double S, double D) {
  return RunSectionTrial<GalleryResults>(
      kFirstEstimate, n, L, Q, S,
      [&, logs = LogsOf(n, Q, S, D)](double V) { return PassWithLogs(logs, Q, D, V); },
      [&](GalleryResults& trial) { DeriveDepthAndFill(trial, D); }, kGalleryShownValues,
      [&](double V) { return GallerySwingsForever(n, Q, S, D, V); });
}

DiameterTrial TryDiameter(double n, double L, double Q, double S, double D) {
  DiameterTrial trial;
  trial.capacity = CapacityOfPipe(n, S, D);
  if (!(Q <= trial.capacity.Qmax)) {
    const bool shown = AllFinite(trial.capacity.Qmax, trial.capacity.Qp);
    trial.verdict = shown ? GalleryVerdict::kTooSmall : GalleryVerdict::kNoResult;
    return trial;
  }
  trial.passes = GalleryTrial(n, L, Q, S, D);
  if (trial.passes.outcome == TrialOutcome::kSettled && trial.passes.TETA <= kFullAngle) {
    trial.verdict = GalleryVerdict::kPasses;
    trial.shown = trial.passes;
    return trial;
  }
  const std::optional<double> angle = NormalDepthAngle(n, Q, S, D);
  if (!angle) return trial;  // kNoResult
  // the values at the normal depth, each as written: order kept for the printed digits
  GalleryResults& normal = trial.shown;
  normal.outcome = TrialOutcome::kSettled;  // found by the root finder, not by the passes
  normal.passes = trial.passes.passes;
  normal.TETA = *angle;
  // wetted area of the segment A = D^2 (TETA - sin TETA) / 8, m2
  const double A = ((D * D) * AngleLessSine(normal.TETA)) / 8;
  // continuity V = Q / A, m/s (Manning's velocity at the normal depth)
  normal.Vm = Q / A;
  // hydraulic radius Rh = A / (TETA D / 2), m
  normal.Rh = A / ((normal.TETA * D) / 2);
  DeriveDepthAndFill(normal, D);
  normal.Te = FlowTime(L, normal.Vm);
  const bool shown = ShowsOnlyFinite(normal, kGalleryShownValues);
  trial.verdict = shown ? GalleryVerdict::kNormalDepth : GalleryVerdict::kNoResult;
  return trial;
}

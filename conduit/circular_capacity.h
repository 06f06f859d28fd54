// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a circular pipe carries with a free surface, in the true geometry of the wetted segment
// of central angle TETA (rad): wetted area D^2 (TETA - sin TETA) / 8, wetted perimeter
// TETA D / 2, Manning's flow A Rh^(2/3) S^(1/2) / n. Pure functions; no console.
//
//   SegmentFlow          Manning's flow of a pipe of diameter D at the central angle TETA
//   AngleOfLargestFlow   the central angle at which a pipe carries most, about 5.278 rad
//   CapacityOfPipe       Qmax with a free surface and Qp flowing full
//   NormalDepthAngle     the central angle at which a pipe carries Q, up to that of Qmax
#pragma once

#include <numbers>
#include <optional>

// The central angle of the pipe running full, rad.
inline constexpr double kFullAngle = 2 * std::numbers::pi;

// TETA - sin TETA, the wetted area over D^2 / 8 (the series for small angles, where the
// difference would lose its digits).
double AngleLessSine(double TETA);

// Manning's flow Q = A Rh^(2/3) S^(1/2) / n of the segment of central angle TETA, m3/s.
double SegmentFlow(double n, double S, double D, double TETA);

// The central angle of the largest flow with a free surface, rad (the same for every pipe).
double AngleOfLargestFlow();

struct PipeCapacity {
  double TETAmax = 0;  // central angle of the largest flow, rad
  double Qmax = 0;     // largest flow with a free surface, m3/s
  double Qp = 0;       // flow of the pipe running full, TETA = 2 pi, m3/s
};

PipeCapacity CapacityOfPipe(double n, double S, double D);

// The central angle in (0, angle of Qmax] at which Manning's flow is Q, to a relative 1e-10 in
// flow. None when there is none: Q above Qmax, or values beyond the real numbers.
std::optional<double> NormalDepthAngle(double n, double Q, double S, double D);

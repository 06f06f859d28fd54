// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The physical ranges of what the engineer gives for a reach, as predicates: a value outside
// them is refused where it is given (a prompt, a line of a data file), never computed with.
//
//   ReachLengthIsPossible     L > 0 (m)
//   UpstreamTimeIsPossible    Ti >= 0 (min), the time at the upstream end of the reach
//   SideSlopeIsPossible       0 < z <= kGentlestSideSlope, a trapezoid's walls
//
// The bounds of a table of reaches (--rede) and of the pipe catalog, where a figure passes
// unseen among many; the screens show each figure as it is typed, and take any value the
// formulas can use:
//
//   ReachLengthIsPlausible       0 < L <= kLongestReach (m)
//   ManningNIsPlausible          kSmoothestN <= n <= kRoughestN
//   ReachSlopeIsPlausible        kFlattestReach <= S <= kSteepestReach (m/m)
//   ConduitDimensionIsPlausible  D or b <= kWidestConduit (m)
//   ConduitWidthIsPlausible      a gallery's D or a rectangle's b >= kNarrowestConduit (m)
#pragma once

// The length of the reach, m: zero or less gives no flow time, or a negative one (and then a
// concentration time below the time upstream).
inline bool ReachLengthIsPossible(double L) { return L > 0; }

// A time the runoff has already taken, min: an entry time or a contribution's concentration
// time. Below zero the concentration time at the end of the reach would be negative.
inline bool UpstreamTimeIsPossible(double Ti) { return Ti >= 0; }

// The gentlest side slope a trapezoid's walls are taken with, horizontal per vertical: 20 to 1
// is already a graded swale; beyond, the section is a sheet of water over a plain, not a ditch.
inline constexpr double kGentlestSideSlope = 20;

// A trapezoid's side slope z, horizontal per vertical: 0 is a vertical wall (the rectangle, a
// section of its own), and the depth h = x / z would divide by it.
inline bool SideSlopeIsPossible(double z) { return z > 0 && z <= kGentlestSideSlope; }

// 10 km: twice the longest runway; no conduit of an airport runs that far without a junction.
inline constexpr double kLongestReach = 10000;  // m
inline bool ReachLengthIsPlausible(double L) {
  return ReachLengthIsPossible(L) && L <= kLongestReach;
}

// Manning's n of the published tables runs from 0.008 (glass, lucite) to 0.2 (flood plains
// under dense willows); the program's own table from 0.010 to 0.100. Below 0.005 or above 0.2
// no wall is meant (0.0013 for 0.013).
inline constexpr double kSmoothestN = 0.005;
inline constexpr double kRoughestN = 0.2;
inline bool ManningNIsPlausible(double n) { return n >= kSmoothestN && n <= kRoughestN; }

// 0.3 m/m (30 %): steeper than any drain of an airport; a slope of 0.5 or 2 is a slope in %.
inline constexpr double kSteepestReach = 0.3;  // m/m
// 0.0001 m/m (0.01 %, 1 cm in 100 m): flatter than a conduit can be laid; below it the depths
// and flow times run to hundreds of digits (1e-300).
inline constexpr double kFlattestReach = 0.0001;  // m/m
inline bool ReachSlopeIsPlausible(double S) { return S >= kFlattestReach && S <= kSteepestReach; }

// 10 m: wider than any gallery or ditch of an airport; 1200 is a diameter in mm.
inline constexpr double kWidestConduit = 10;  // m
inline bool ConduitDimensionIsPlausible(double dimension) { return dimension <= kWidestConduit; }
// 1 cm: narrower than any drain; a gallery or a rectangle that narrow carries no design flow,
// and below it the depths run to hundreds of digits (1e-300). A trapezoid's base may be 0.
inline constexpr double kNarrowestConduit = 0.01;  // m
inline bool ConduitWidthIsPlausible(double dimension) { return dimension >= kNarrowestConduit; }

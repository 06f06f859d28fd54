// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The physical ranges of what the engineer gives for a catchment, as predicates: a value outside
// them is refused where it is given (a prompt, a line of a data file), never computed with.
//
//   RunoffCoefficientIsPossible   0 <= C <= 1
//   CatchmentAreaIsPossible       area > 0 (m2)
//
// The bounds of a table of reaches (--rede), where a figure passes unseen among many rows; the
// screens show each figure as it is typed, and take any value the formulas can use:
//
//   CatchmentAreaIsPlausible      0 < area <= kLargestCatchmentArea (m2)
//   RunoffPathIsPlausible         0 < D <= kLongestRunoffPath (m)
//   CatchmentSlopeIsPlausible     kFlattestCatchmentSlope <= S <= kSteepestCatchmentSlope (%)
//   LevelDifferenceIsPlausible    D * kFlattestCatchmentSlope / 100 <= H <= D (m)
#pragma once

// The runoff coefficient C: the fraction of the rain that runs off, from 0 (all soaks in) to 1
// (all runs off). Above 1.1 the FAA time would be negative; below 0 the flow would be.
inline bool RunoffCoefficientIsPossible(double C) { return C >= 0 && C <= 1; }

// The area of the catchment, m2: zero or less gives no flow, or a negative one.
inline bool CatchmentAreaIsPossible(double area) { return area > 0; }

// 100 km2 (10 000 ha): more than a hundred times the rational method's usual range (80 ha),
// the size of a whole large airport; no catchment entering one reach is larger.
inline constexpr double kLargestCatchmentArea = 1e8;  // m2
inline bool CatchmentAreaIsPlausible(double area) {
  return CatchmentAreaIsPossible(area) && area <= kLargestCatchmentArea;
}

// 10 km: the side of the largest catchment; no runoff path is longer.
inline constexpr double kLongestRunoffPath = 10000;  // m
inline bool RunoffPathIsPlausible(double D) { return D > 0 && D <= kLongestRunoffPath; }

// 100 % is a slope of 45 degrees: steeper ground is a wall, not a catchment.
inline constexpr double kSteepestCatchmentSlope = 100;  // %
// 0.01 % (1 cm in 100 m): flatter than ground can be graded; below it the entry time runs to
// hundreds of digits (1e-300).
inline constexpr double kFlattestCatchmentSlope = 0.01;  // %
inline bool CatchmentSlopeIsPlausible(double S) {
  return S >= kFlattestCatchmentSlope && S <= kSteepestCatchmentSlope;
}

// The largest difference of level along the runoff path, m: it cannot exceed the length D of
// the path it is measured along (a vertical drop), nor be less than the flattest slope over it.
inline bool LevelDifferenceIsPlausible(double H, double D) {
  return H >= D * kFlattestCatchmentSlope / 100 && H <= D;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The physical ranges of what the engineer gives for a reach, as predicates: a value outside
// them is refused where it is given (a prompt, a line of a data file), never computed with.
//
//   ReachLengthIsPossible     L > 0 (m)
//   UpstreamTimeIsPossible    Ti >= 0 (min), the time at the upstream end of the reach
//   SideSlopeIsPossible       0 < z <= kGentlestSideSlope, a trapezoid's walls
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

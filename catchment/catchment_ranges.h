// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The physical ranges of what the engineer gives for a catchment, as predicates: a value outside
// them is refused where it is given (a prompt, a line of a data file), never computed with.
//
//   RunoffCoefficientIsPossible   0 <= C <= 1
//   CatchmentAreaIsPossible       area > 0 (m2)
#pragma once

// The runoff coefficient C: the fraction of the rain that runs off, from 0 (all soaks in) to 1
// (all runs off). Above 1.1 the FAA time would be negative; below 0 the flow would be.
inline bool RunoffCoefficientIsPossible(double C) { return C >= 0 && C <= 1; }

// The area of the catchment, m2: zero or less gives no flow, or a negative one.
inline bool CatchmentAreaIsPossible(double area) { return area > 0; }

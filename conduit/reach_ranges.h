// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The physical ranges of what the engineer gives for a reach, as predicates: a value outside
// them is refused where it is given (a prompt, a line of a data file), never computed with.
//
//   ReachLengthIsPossible     L > 0 (m)
//   UpstreamTimeIsPossible    Ti >= 0 (min), the time at the upstream end of the reach
#pragma once

// The length of the reach, m: zero or less gives no flow time, or a negative one (and then a
// concentration time below the time upstream).
inline bool ReachLengthIsPossible(double L) { return L > 0; }

// A time the runoff has already taken, min: an entry time or a contribution's concentration
// time. Below zero the concentration time at the end of the reach would be negative.
inline bool UpstreamTimeIsPossible(double Ti) { return Ti >= 0; }

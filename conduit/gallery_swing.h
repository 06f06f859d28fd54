// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A proof that a gallery's successive approximations swing for ever. Above about 3.75 times the
// minimum diameter the estimate V falls into a swing between two values, one on each side of
// the velocity of the normal depth, and never meets the stop test; the proof lets the trial
// end there rather than after every pass of its limit. Pure; no console.
#pragma once

// True when it is proved that from the estimate V (m/s) no later pass of the successive
// approximations for the diameter D (m), slope S (m/m), Manning's n and flow Q (m3/s) settles
// or leaves the real numbers, however many passes run; false when the proof does not go
// through, which proves nothing.
bool GallerySwingsForever(double n, double Q, double S, double D, double V);

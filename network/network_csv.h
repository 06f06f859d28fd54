// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sized network as a CSV table: the input columns as written and the figures of each
// reach, one row per reach in the order of the input table (whatever the order they were
// sized in), with the input's separator and decimal mark, and CRLF line ends (RFC 4180).
//
//   WriteNetworkTable    the whole table, written row by row
#pragma once

#include <ostream>
#include <vector>

#include "network/network_reaches.h"
#include "network/network_sizing.h"

// Each figure with the decimals its screen shows it with: the flows, times and intensities as
// options 2 and 3 print them, the section's values as its trial screens do.
// Every figure is finite (the sizing saw to it); out's state says whether the table was written.
void WriteNetworkTable(const Network& network, const std::vector<SizedReach>& sized,
                       std::ostream& out);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of a sized network in the calculation record: A, B and C, the rules it was sized
// by, a table of the reaches with the figures of the sized table, and the table's lines as the
// section's answers, which the replay sizes again.
//
//   NetworkSection   the Markdown of the section
//   TableLines       the lines of the table's file, as the section keeps them
#pragma once

#include <string>
#include <vector>

#include "checks/design_criteria.h"
#include "network/network_reaches.h"
#include "network/network_sizing.h"
#include "record/sections.h"

// criteria: the rules the network was sized by, which the section names.
std::string NetworkSection(const SectionFrame& frame, const Network& network,
                           const std::vector<SizedReach>& sized, const RainfallConstants& constants,
                           const DesignCriteria& criteria);

// The text's lines without their line ends (CR LF or LF).
std::vector<std::string> TableLines(const std::string& text);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of a sized network in the calculation record: A, B and C; per reach every input
// and every figure of the sized table, with units, in tables that fit a page (catchments; flows
// and times; conduits; design checks with value, limit and origin); the catalog of diameters
// the automatic galleries were chosen from; a legend; and the table's lines as the section's
// answers, which the replay sizes again.
//
//   NetworkSources   what the figures depend on besides the table: criteria, catalog
//   NetworkSection   the Markdown of the section
//   TableLines       the lines of the table's file, as the section keeps them
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checks/design_criteria.h"
#include "network/network_reaches.h"
#include "network/network_sizing.h"
#include "record/sections.h"

struct NetworkSources {
  const DesignCriteria& criteria;
  const std::vector<double>& catalog;
  const std::optional<std::string>& catalogFile;  // DIAMETROS.TXT's bytes; nothing: standard
};

std::string NetworkSection(const SectionFrame& frame, const Network& network,
                           const std::vector<SizedReach>& sized, const RainfallConstants& constants,
                           const NetworkSources& sources);

// The text's lines without their line ends (CR LF or LF).
std::vector<std::string> TableLines(const std::string& text);

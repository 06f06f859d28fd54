// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria in force as a session's header writes them, one row per key of the criteria
// file (each key the program knows, as its table of criteria lists them), and as the replay
// reads them back to run each calculation again under the same limits.
//
//   CriterionEntry      one key: its value as the file writes it, its unit, where it came from
//   EntriesOf           the criteria in force, key by key
//   CriteriaTable       their Markdown table; ReadCriterionRow one row of it back
//   CriteriaFileOf      a criteria file that gives every key its recorded value, one per line
//   FirstChangedEntry   the first key whose value differs between two sets of entries
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/design_criteria.h"

struct CriterionEntry {
  std::string key;     // "velocidade.minima": the table and key of the criteria file
  std::string value;   // a TOML value that reads back exactly
  std::string unit;    // "" for a pure number
  std::string origin;  // "padrão do programa", or "`FILE`, linha N"
  bool operator==(const CriterionEntry&) const = default;
};

std::vector<CriterionEntry> EntriesOf(const DesignCriteria& criteria);

inline constexpr std::string_view kCriteriaHeading = "### Critérios de projeto em vigor";
std::string CriteriaTable(const std::vector<CriterionEntry>& entries);
std::optional<CriterionEntry> ReadCriterionRow(std::string_view line);

// The text of a criteria file in which the entry k is on line k + 1, as a dotted key
// ("velocidade.minima = 0.6"): read by the program, each limit's origin is that line.
std::string CriteriaFileOf(const std::vector<CriterionEntry>& entries);

// Nothing when both give every key the same value; otherwise "«KEY»: registrado X, atual Y".
std::optional<std::string> FirstChangedEntry(const std::vector<CriterionEntry>& recorded,
                                             const std::vector<CriterionEntry>& now);

// "padrão do programa", or "`FILE`, linha N": where a limit came from, as the record says it.
std::string OriginText(const LimitOrigin& origin);

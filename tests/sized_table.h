// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of a table that `--rede` wrote, read back by the end-to-end tests (no quotes in their
// tables; "," or ";" between fields, CR LF line ends).
//
//   RowsOf        each row a map from column name to field, in the table's order
//   RowsByReach   the same rows, by their reach's name
#pragma once

#include <map>
#include <string>
#include <vector>

inline std::vector<std::map<std::string, std::string>> RowsOf(const std::string& table) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> fields(1);
  for (char c : table) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.push_back(fields);
      fields.assign(1, "");
    } else if (c == ',' || c == ';') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  std::vector<std::map<std::string, std::string>> rows;
  for (std::size_t r = 1; r < lines.size(); ++r) {
    std::map<std::string, std::string> row;
    for (std::size_t k = 0; k < lines[0].size() && k < lines[r].size(); ++k) {
      row[lines[0][k]] = lines[r][k];
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::map<std::string, std::map<std::string, std::string>> RowsByReach(
    const std::string& table) {
  std::map<std::string, std::map<std::string, std::string>> byReach;
  for (auto& row : RowsOf(table)) byReach[row["trecho"]] = row;
  return byReach;
}

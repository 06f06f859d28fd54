// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reaches of a network read from its table: each reach's values checked and the reaches
// linked into a tree (or a forest) that flows towards its outlets.
//
//   NetworkReach    a reach's catchment, its conduit, the reach it flows into, its fields
//   Network         the reaches in the table's order, their order from upstream to downstream
//   ReadNetwork     the table's reaches (raises a NetworkError: columns, values, names, cycles)
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catchment/catchment_calculation.h"
#include "conduit/reach_trial.h"
#include "network/csv_table.h"
#include "network/network_columns.h"

struct NetworkReach {
  std::string name;
  std::optional<int> downstream;           // index of the reach it flows into; none at an outlet
  std::optional<CatchmentData> catchment;  // the one that enters at its upstream end
  double L = 0;                            // length, m
  double n = 0;                            // Manning's n
  SectionKind section = SectionKind::kCircularGallery;
  double S = 0;                     // slope, m/m
  std::optional<double> dimension;  // D or b, m; none: the gallery's diameter is chosen
  std::optional<int> lining;        // a ditch's, an index of kDitchLinings; none: not named
  double z = kSideSlope;            // a trapezoid's side slope, horizontal per vertical
  std::array<CsvField, kInputColumnCount> fields;  // as written, by InputColumn (empty when the
                                                   // table has not the column)
};

struct Network {
  std::string file;
  char separator = ',';
  bool decimalComma = false;  // ";": its numbers, and the sized table's, have a decimal comma
  std::array<bool, kInputColumnCount> hasColumn{};  // the header has it (every required one)
  std::vector<NetworkReach> reaches;
  std::vector<int> order;  // every reach once, each after all the reaches that flow into it
};

// file names the table in messages. The table's fields move into the reaches.
Network ReadNetwork(const std::string& file, CsvTable table);

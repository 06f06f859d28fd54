// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The reaches of a network read from its table: each reach's values checked and the reaches
// linked into a tree (or a forest) that flows towards its outlets.
//
//   NetworkReach    a reach's catchment, its conduit, the reach it flows into, its row
//   Network         the table, the reaches in its order, their order from upstream to downstream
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
  std::size_t record = 0;  // its record in the table (ReadCsvRecords), where its fields are
  CsvSpan line;            // the record's line, in a table without quotes
};

// The reaches and the table they were read from: the fields as written are read again from it
// where they are needed (the sized table, the places of messages), not kept.
struct Network {
  std::string file;
  std::string text;  // the file's text
  char separator = ',';
  bool decimalComma = false;  // ";": its numbers, and the sized table's, have a decimal comma
  std::array<bool, kInputColumnCount> hasColumn{};  // the header has it (every required one)
  std::array<int, kInputColumnCount> position{};    // where the header has it; -1: not there
  std::size_t header = 0;                           // the header's record
  // The header names the columns it has in the order the sized table writes them, and nothing
  // else: a row's line without quotes or blanks is its input columns as the sized table has them.
  bool rowsAsWritten = false;
  std::vector<NetworkReach> reaches;
  std::vector<int> order;  // every reach once, each after all the reaches that flow into it

  // The table's text, without its byte order mark.
  std::string_view Table() const { return TableText(text); }
  // Where the field of column starts in the row of reach r (the row's start for a column the
  // table has not).
  TextPlace PlaceOf(int r, InputColumn column) const;
};

// file names the table in messages; text is its whole text, which the network keeps.
Network ReadNetwork(const std::string& file, std::string text);

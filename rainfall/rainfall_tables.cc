// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_tables.h"

#include <algorithm>

#include "base/folded_lines.h"

namespace {

// Where the errors of a data file are said to be raised (see ErrorSite).
constexpr ErrorSite kTableFileSite{0xBA59, 0x0014};

// The return periods (years) of the table columns, in column order.
constexpr int kReturnPeriods[kFrequencyFactorColumns] = {5, 10, 15, 20, 25, 50, 100};

constexpr char kZoneLetters[kOneHourPercentageRows + 1] = "ABCDEFGH";

// The line on standard error for a data file that is not in the working folder: where the
// installed copies are (the data folder the build was configured with), as a user who starts a
// project folder without them needs to know.
std::string MissingFileNote(const std::string& name) {
  return FoldToScreen("drenagem: falta " + name +
                      " na pasta atual; copie de " DRENAGEM_DATA_FOLDER "\n");
}

}  // namespace

DataTable LoadDataTable(const std::string& name, int rows, int columns) {
  DataTable table;
  table.name = name;
  table.rows = std::clamp(rows, 0, kMaxTableRows);
  table.columns = std::clamp(columns, 0, kMaxTableColumns);
  try {
    table.file = std::make_unique<TextFile>(name, kTableFileSite);
  } catch (ProgramStop& stop) {
    if (stop.status == kErrFileNotFound) stop.note = MissingFileNote(name);
    throw;
  }
  for (int row = 0; row < table.rows; ++row) {
    for (int column = 0; column < table.columns; ++column) {
      const std::optional<double> value = ReadRealIfAny(*table.file);
      if (!value) return table;  // the end of the data: the rest stays 0
      table.values[row][column] = *value;
      ++table.valuesRead;
      table.lastValueCut = table.file->AtPhysicalEnd();  // the number ran into it
    }
  }
  return table;
}

TableEntry PositiveEntry(const DataTable& table, int row, int column) {
  TableEntry entry;
  entry.value = table.At(row, column);
  if (!table.WasRead(row, column)) {
    entry.state = EntryState::kPastEndOfData;
  } else if (table.lastValueCut && table.IndexOf(row, column) == table.valuesRead) {
    entry.state = EntryState::kMaybeCut;
  } else if (!(entry.value > 0)) {
    entry.state = EntryState::kNotPositive;
  }
  return entry;
}

void CloseDataTable(DataTable& table) {
  if (table.file) table.file->Close();
}

void DerivationTables::Close() {
  CloseDataTable(frequencyFactors);
  CloseDataTable(oneHourPercentages);
  CloseDataTable(sixMinutePercentages);
}

std::optional<int> RecordLengthRow(int N) {
  if (N < 10 || N > 60) return std::nullopt;
  return N - 9;
}

std::optional<int> ReturnPeriodColumn(int T) {
  for (int column = 1; column <= kFrequencyFactorColumns; ++column) {
    if (kReturnPeriods[column - 1] == T) return column;
  }
  return std::nullopt;
}

std::optional<int> SixMinuteColumn(int T) {
  if (T >= 5 && T <= 50) return 1;
  if (T == 100) return 2;
  return std::nullopt;
}

std::optional<int> ZoneRow(char letter) {
  for (int row = 1; row <= kOneHourPercentageRows; ++row) {
    const char upper = kZoneLetters[row - 1];
    if (letter == upper || letter == upper - 'A' + 'a') return row;
  }
  return std::nullopt;
}

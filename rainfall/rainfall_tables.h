// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three data tables of the rainfall derivation, read from text files in the working folder.
//
//   Files       kFrequencyFactorFile, kOneHourPercentageFile, kSixMinutePercentageFile
//   Tables      DataTable, LoadDataTable, CloseDataTable
//   Entries     EntryState, TableEntry, PositiveEntry: a value the derivation can use, or why not
//   Derivation  DerivationTables (the three tables of one derivation, closed together)
//   Lookups     RecordLengthRow, ReturnPeriodColumn, SixMinuteColumn, ZoneRow
//
// Rows and columns are numbered from 1. A lookup gives nothing for an answer that names no
// row or column.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/text_source.h"

// Gumbel frequency factors K: 51 rows (N = 10..60 yearly values) by 7 columns (T = 5, 10, 15,
// 20, 25, 50, 100 years).
inline constexpr const char* kFrequencyFactorFile = "GUMBEL.TXT";
inline constexpr int kFrequencyFactorRows = 51;
inline constexpr int kFrequencyFactorColumns = 7;

// Percentage of the 24-hour depth that falls in 1 hour: zones A..H by the seven return periods.
inline constexpr const char* kOneHourPercentageFile = "PORC1H.TXT";
inline constexpr int kOneHourPercentageRows = 8;
inline constexpr int kOneHourPercentageColumns = 7;

// Percentage of the 24-hour depth that falls in 6 minutes: zones A..H by (T = 5..50, T = 100).
inline constexpr const char* kSixMinutePercentageFile = "PORC6MIN.TXT";
inline constexpr int kSixMinutePercentageRows = 8;
inline constexpr int kSixMinutePercentageColumns = 2;

inline constexpr int kMaxTableRows = 51;
inline constexpr int kMaxTableColumns = 7;

// A table as read from its file, with the file still open for the derivation to close.
struct DataTable {
  std::string name;  // of its file
  int rows = 0;
  int columns = 0;
  double values[kMaxTableRows][kMaxTableColumns] = {};
  int valuesRead = 0;         // from the file, row by row; the values after them are 0
  bool lastValueCut = false;  // the physical end of the file right after the last value read
  std::unique_ptr<TextFile> file;
  double At(int row, int column) const { return values[row - 1][column - 1]; }
  int IndexOf(int row, int column) const { return (row - 1) * columns + column; }  // from 1
  bool WasRead(int row, int column) const { return IndexOf(row, column) <= valuesRead; }
};

// Opens the named file and reads rows x columns reals, row by row, through the console's
// number reader: any separators, code 26 or the end of the file ends the data (the values
// still wanted are 0, and not counted as read), a malformed number is run-time error 106, a
// file that cannot be opened is run-time error 2 (or the system's code). A missing file's stop
// carries a note for standard error that names the folder of the installed copies. rows <= 51,
// columns <= 7.
DataTable LoadDataTable(const std::string& name, int rows, int columns);

// Every frequency factor and percentage the derivation uses is above zero, and was in the file
// whole: a short file (cut, emptied, ended early by code 26) may lack the values nothing uses.
enum class EntryState {
  kUsable,
  kPastEndOfData,  // the file ended before it
  kMaybeCut,       // the last value of a file that ends without a line end: perhaps cut short
  kNotPositive,    // zero or negative
};

struct TableEntry {
  EntryState state = EntryState::kUsable;
  double value = 0;
};

TableEntry PositiveEntry(const DataTable& table, int row, int column);

// Closes the table's file; a failure to close is a run-time error.
void CloseDataTable(DataTable& table);

// The three tables of one derivation, each loaded at its own step of the dialogue, in the order
// of the members. Close closes those loaded so far, in that order: GUMBEL.TXT, PORC1H.TXT,
// PORC6MIN.TXT.
struct DerivationTables {
  DataTable frequencyFactors;      // kFrequencyFactorFile
  DataTable oneHourPercentages;    // kOneHourPercentageFile
  DataTable sixMinutePercentages;  // kSixMinutePercentageFile
  void Close();
};

// Row of the frequency-factor table for a series of N yearly values: N - 9, for N = 10..60.
std::optional<int> RecordLengthRow(int N);

// Column of the frequency-factor and one-hour tables for T = 5, 10, 15, 20, 25, 50, 100.
std::optional<int> ReturnPeriodColumn(int T);

// Column of the six-minute table: 1 for 5 <= T <= 50, 2 for T = 100.
std::optional<int> SixMinuteColumn(int T);

// Row of the percentage tables for the zone letters A..H, in either case.
std::optional<int> ZoneRow(char letter);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV table as a spreadsheet writes it, each field with the place it starts at. Parsed by
// libcsv (RFC 4180 quotes, CR, LF or CRLF); the separator is the header's: ";" when the first
// line holds one, "," otherwise. UTF-8, with or without a byte order mark.
//
//   CsvField        a field's text and where it starts
//   CsvTable        separator, header, rows
//   ReadCsvTable    a file's text as a table (raises a NetworkError of kind kUnreadable)
//   CsvFieldText    a field written back, quoted when it needs to be
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "network/network_error.h"

struct CsvField {
  std::string text;
  TextPlace place;
};

struct CsvTable {
  char separator = ',';
  std::vector<CsvField> header;
  std::vector<std::vector<CsvField>> rows;  // rows whose fields are all empty are left out
};

// file names the text in messages.
CsvTable ReadCsvTable(const std::string& file, std::string_view text);

// The field as RFC 4180 writes it: in double quotes (its own doubled) when it holds the
// separator, a quote, CR or LF, or starts or ends with a blank; as it stands otherwise.
std::string CsvFieldText(std::string_view text, char separator);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A CSV table as a spreadsheet writes it, each field with the place it starts at. Parsed by
// libcsv (RFC 4180 quotes, CR, LF or CRLF); the separator is the header's: ";" when the first
// line holds one, "," otherwise. UTF-8, with or without a byte order mark.
//
//   CsvField        a field's text and where it starts
//   CsvTable        separator, header, rows
//   ReadCsvTable    a file's text as a table (raises a NetworkError of kind kUnreadable)
//   TableText       a file's text without its byte order mark
//   SeparatorOf     the separator its header uses
//   ReadCsvRecords  every record of a table's text in turn, without the places of the fields
//                   (raises what ReadCsvTable raises)
//   PlaceOfField    where a field of a record starts, found again in the text
//   CsvFieldText    a field written back, quoted when it needs to be (AppendCsvField: at the
//                   end of a text)
#pragma once

#include <cstddef>
#include <functional>
#include <span>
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

// The text without the byte order mark that may start it.
std::string_view TableText(std::string_view text);

// The separator the header line of a table's text (TableText) uses, after any blank lines: ";"
// if it holds one outside quotes, "," otherwise.
char SeparatorOf(std::string_view text);

// Where a record stands in the text, as offsets: [begin, end), the line it is; begin == end
// when that is not known.
struct CsvSpan {
  std::size_t begin = 0, end = 0;
  bool Known() const { return end > begin; }
};

// Calls each(record, fields, line) for every record of a table's text (TableText) in turn, the
// records of empty fields too, numbered from 0; fields last until the next record. line is the
// record's line in a text without quotes (unknown otherwise). The whole text goes to the
// parser at once and no place is counted: where the text is not UTF-8 or not a CSV table,
// ReadCsvTable finds the place and raises the same error it raises.
using CsvRecordHandler =
    std::function<void(std::size_t record, std::span<const std::string> fields, CsvSpan line)>;
void ReadCsvRecords(const std::string& file, std::string_view text, char separator,
                    const CsvRecordHandler& each);

// Where field field of record record (as ReadCsvRecords numbers them) starts in a table's text
// (TableText), as ReadCsvTable places it; the place of the text's end beyond its last record.
// It reads the text again up to that record: for messages, not for every field.
TextPlace PlaceOfField(std::string_view text, char separator, std::size_t record,
                       std::size_t field);

// The field as RFC 4180 writes it: in double quotes (its own doubled) when it holds the
// separator, a quote, CR or LF, or starts or ends with a blank; as it stands otherwise.
std::string CsvFieldText(std::string_view text, char separator);
void AppendCsvField(std::string& out, std::string_view text, char separator);

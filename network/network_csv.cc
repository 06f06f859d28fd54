// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_csv.h"

#include <algorithm>

#include "base/number_text.h"

namespace {

// Turns a sized network into CSV text, a header line and then one line per reach, walked in
// network.order so a reach comes after those that flow into it. A row builder gathers fields in a
// buffer and hands the line to the stream at End, so a row without its End would run into the
// next. The sized figures are found by the reach's index, not by its position in the order, so
// sized must run parallel to network.reaches.
constexpr const char* kLineEnd = "\r\n";

// A field of a line without quotes as the reader gives it: without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A plain loop: find_first_of(" \t") calls the library once a character.
bool HasBlankOrTab(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// The table's rows, field by field, each written out whole.
class RowWriter {
 public:
  RowWriter(const Network& network, std::ostream& out) : network_(network), out_(out) {}

  void Text(std::string_view field) {
    Next();
    AppendCsvField(text_, field, network_.separator);
  }
  // x with d decimals, with the table's decimal mark (a figure needs no quotes: it has no
  // blank, and a decimal comma only where the separator is ";").
  void Figure(double x, int d) {
    Next();
    const std::size_t start = text_.size();
    AppendFixed(text_, x, 0, d);
    if (network_.decimalComma) std::replace(text_.begin() + start, text_.end(), '.', ',');
  }
  // The names of the checks failed, separated by blanks.
  void Names(const FailedChecks& failed) {
    names_.clear();
    for (const Criterion criterion : failed) {
      if (!names_.empty()) names_ += ' ';
      names_ += FailedCheckName(criterion);
    }
    Text(names_);
  }
  void Empty() { Next(); }
  // Fields already as the table writes them, separators included.
  void Raw(std::string_view fields) {
    Next();
    text_ += fields;
  }
  // A row ends; the rows go out some tens of kilobytes at a time.
  void End() {
    text_ += kLineEnd;
    first_ = true;
    if (text_.size() >= kChunk) Flush();
  }
  void Flush() {
    out_ << text_;
    text_.clear();
  }

 private:
  static constexpr std::size_t kChunk = 1 << 16;
  void Next() {
    if (!first_) text_ += network_.separator;
    first_ = false;
  }

  const Network& network_;
  std::ostream& out_;
  std::string text_;
  std::string names_;  // reused from row to row
  bool first_ = true;
};

void WriteFigures(const Network& network, const SizedReach& figures, RowWriter& row);

}  // namespace

void WriteNetworkTable(const Network& network, const std::vector<SizedReach>& sized,
                       std::ostream& out) {
  RowWriter row(network, out);
  for (int c = 0; c < kInputColumnCount; ++c) {
    if (network.hasColumn[c]) row.Text(kInputColumns[c]);
  }
  for (std::string_view name : kOutputColumns) row.Text(name);
  row.End();
  // Each row's input columns from its line, where the table has no quotes; otherwise from the
  // rows of the table read again, in its order.
  const std::string_view table = network.Table();
  const bool lines = std::all_of(network.reaches.begin(), network.reaches.end(),
                                 [](const NetworkReach& reach) { return reach.line.Known(); });
  if (lines) {
    std::vector<std::string_view> fields;
    for (std::size_t r = 0; r < network.reaches.size(); ++r) {
      const CsvSpan line = network.reaches[r].line;
      const std::string_view text = table.substr(line.begin, line.end - line.begin);
      if (network.rowsAsWritten && !HasBlankOrTab(text)) {
        row.Raw(text);
      } else {
        // the fields as the reader found them: the pieces between separators, without blanks
        fields.clear();
        for (std::size_t from = 0;;) {
          const std::size_t to = std::min(text.find(network.separator, from), text.size());
          fields.push_back(Trimmed(text.substr(from, to - from)));
          if (to == text.size()) break;
          from = to + 1;
        }
        for (int c = 0; c < kInputColumnCount; ++c) {
          if (network.hasColumn[c]) row.Text(fields[static_cast<std::size_t>(network.position[c])]);
        }
      }
      WriteFigures(network, sized[r], row);
    }
  } else {
    std::size_t r = 0;
    ReadCsvRecords(network.file, table, network.separator,
                   [&](std::size_t record, std::span<const std::string> fields, CsvSpan) {
                     if (record <= network.header || r == network.reaches.size() ||
                         network.reaches[r].record != record) {
                       return;  // the header, a row of empty fields, or what comes before them
                     }
                     for (int c = 0; c < kInputColumnCount; ++c) {
                       if (network.hasColumn[c]) {
                         row.Text(fields[static_cast<std::size_t>(network.position[c])]);
                       }
                     }
                     WriteFigures(network, sized[r++], row);
                   });
  }
  row.Flush();
}

namespace {

void WriteFigures(const Network& network, const SizedReach& figures, RowWriter& row) {
  // the catchment as option 2 shows it
  if (figures.catchment) {
    row.Figure(figures.catchment->Qls, 3);
    row.Figure(figures.catchment->i, 3);
    row.Figure(figures.catchment->Ti, 3);
  } else {
    row.Empty();
    row.Empty();
    row.Empty();
  }
  // the junction as option 3 shows it
  const int source = figures.sources[figures.adjusted.k];
  row.Text(source == kOwnCatchment ? "bacia" : network.reaches[source].name);
  row.Figure(figures.adjusted.Ti, 3);
  row.Figure(figures.I, 3);
  row.Figure(figures.adjusted.Q, 4);
  // the adopted trial as its screens show it
  const ReachTrial& trial = figures.adopted;
  row.Figure(trial.dimension, 3);
  row.Figure(trial.V, 6);
  row.Figure(trial.h, 3);
  if (trial.section == SectionKind::kCircularGallery) {
    row.Figure(trial.fill, 2);
    row.Empty();
  } else {
    row.Empty();
    row.Figure(trial.Htotal, 3);
  }
  row.Figure(trial.Te, 3);
  // the end of the reach
  row.Figure(figures.tc, 3);
  row.Figure(figures.i, 3);
  row.Names(figures.failedChecks);
  row.End();
}

}  // namespace

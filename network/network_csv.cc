// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_csv.h"

#include <algorithm>

#include "base/number_text.h"

namespace {

constexpr const char* kLineEnd = "\r\n";

// The table's rows, field by field, each written out whole.
class RowWriter {
 public:
  RowWriter(const Network& network, std::ostream& out) : network_(network), out_(out) {}

  void Text(std::string_view field) {
    if (!first_) text_ += network_.separator;
    first_ = false;
    text_ += CsvFieldText(field, network_.separator);
  }
  // x with d decimals, with the table's decimal mark.
  void Figure(double x, int d) {
    std::string figure = FormatFixed(x, 0, d);
    if (network_.decimalComma) std::replace(figure.begin(), figure.end(), '.', ',');
    Text(figure);
  }
  void Empty() { Text(""); }
  void End() {
    text_ += kLineEnd;
    out_ << text_;
    text_.clear();
    first_ = true;
  }

 private:
  const Network& network_;
  std::ostream& out_;
  std::string text_;
  bool first_ = true;
};

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}

}  // namespace

void WriteNetworkTable(const Network& network, const std::vector<SizedReach>& sized,
                       std::ostream& out) {
  RowWriter row(network, out);
  for (int c = 0; c < kInputColumnCount; ++c) {
    if (network.hasColumn[c]) row.Text(kInputColumns[c]);
  }
  for (std::string_view name : kOutputColumns) row.Text(name);
  row.End();
  for (std::size_t r = 0; r < network.reaches.size(); ++r) {  // the table's order
    const NetworkReach& reach = network.reaches[r];
    const SizedReach& figures = sized[r];
    for (int c = 0; c < kInputColumnCount; ++c) {
      if (network.hasColumn[c]) row.Text(reach.fields[c].text);
    }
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
    row.Text(Joined(figures.failedChecks));
    row.End();
  }
}

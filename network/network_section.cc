// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_section.h"

#include "record/markdown.h"
#include "record/section_parts.h"

namespace {

// Formats a sized network as a section of the calculation record; every figure arrives computed
// and is only rounded here. NetworkSection writes the title, the constants, one row per reach in
// network.order and then what AnswersAndStart gives for the frame, with Failed filling the last
// cell of each row. TableLines prepares the input table's own lines, which the caller hands to the
// record beside this section.
std::string Failed(const std::vector<std::string>& names) {
  if (names.empty()) return "atende";
  std::string text = "**NÃO ATENDE**:";
  for (const std::string& name : names) {
    text += ' ';  // appended apart: g++ 12 warns falsely on " " + a temporary string
    text += CodeSpan(name);
  }
  return text;
}

}  // namespace

std::string NetworkSection(const SectionFrame& frame, const Network& network,
                           const std::vector<SizedReach>& sized,
                           const RainfallConstants& constants) {
  std::string text = SectionTitle(frame, "Rede");
  text += ConstantsTable({constants, ConstantsSource::kStored}, frame);
  text += "### Trechos, de montante para jusante\n\n";
  text += std::to_string(network.reaches.size()) +
          " trechos, cada um calculado uma vez com as contas das opções 2 e 3; a tabela de "
          "entrada, linha a linha, está nas respostas abaixo.\n\n";
  text += TableRow({"Trecho", "Jusante", "Contribuição crítica", "Ti no início (min)",
                    "Q de projeto (m³/s)", "Seção", "Dimensão (m)", "V (m/s)", "h (m)",
                    "Enchimento (%)", "Htotal (m)", "Te (min)", "tc (min)", "i no fim (mm/h)",
                    "Verificações"});
  text += TableRow({"---", "---", "---", "--:", "--:", "---",
                    "--:", "--:", "--:", "--:", "--:", "--:", "--:", "--:", "---"});
  // r is a position in the table, not in the order: it indexes both network.reaches and sized, and
  // only the rows follow the flow.
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const SizedReach& figures = sized[r];
    const ReachTrial& trial = figures.adopted;
    // sources runs parallel to contributions, so the critical index k finds the origin too.
    // kOwnCatchment is -1 and must be told apart before the value indexes network.reaches.
    const int source = figures.sources[figures.adjusted.k];
    const bool gallery = trial.section == SectionKind::kCircularGallery;
    // The cells must match the 15 headings one for one: a gallery leaves Htotal blank and another
    // section leaves the fill blank, rather than dropping the cell.
    text += TableRow(std::vector<std::string>{
        CodeSpan(reach.name),
        reach.downstream ? CodeSpan(network.reaches[*reach.downstream].name) : "deságue",
        source == kOwnCatchment ? "bacia" : CodeSpan(network.reaches[source].name),
        Fixed(figures.adjusted.Ti, 3), Fixed(figures.adjusted.Q, 4),
        CrossSectionName(trial.section), Fixed(trial.dimension, 3), Fixed(trial.V, 6),
        Fixed(trial.h, 3), gallery ? Fixed(trial.fill, 2) : "",
        gallery ? "" : Fixed(trial.Htotal, 3), Fixed(trial.Te, 3), Fixed(figures.tc, 3),
        Fixed(figures.i, 3), Failed(figures.failedChecks)});
  }
  text += "\n";
  return text + AnswersAndStart(frame);
}

std::vector<std::string> TableLines(const std::string& text) {
  std::vector<std::string> lines = LinesOf(text);
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

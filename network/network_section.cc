// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_section.h"

#include "record/markdown.h"
#include "record/section_parts.h"

namespace {

std::string Failed(const std::vector<std::string>& names) {
  if (names.empty()) return "atende";
  std::string text = "**NÃO ATENDE**:";
  for (const std::string& name : names) {
    text += ' ';  // appended apart: g++ 12 warns falsely on " " + a temporary string
    text += CodeSpan(name);
  }
  return text;
}

// The rules of the sizing, one sentence each: the minimum time, the automatic galleries.
std::string SizingRules(const DesignCriteria& criteria) {
  std::string text =
      criteria.IsOn(Criterion::kMinimumTimeInSystem)
          ? "Tempo mínimo de 5 min no tempo do sistema no início de cada trecho "
            "(`[tempo] minimo_no_sistema = true`): cada bacia entra com o seu tempo de entrada "
            "pela fórmula; Ti no início é o tempo do sistema, no mínimo 5 min, e dá a vazão de "
            "projeto; tc no fim é o tempo do sistema mais Te, sem o mínimo.\n\n"
          : "Tempo mínimo de 5 min em cada tempo de entrada, como na opção 2.\n\n";
  text += criteria.IsOn(Criterion::kFullFlowSizing)
              ? "Galerias automáticas: o menor diâmetro do catálogo que leva Q a seção plena "
                "(`[galeria] secao_plena = true`: Q ≤ Qp), com a lâmina e a velocidade máxima "
                "em vigor.\n\n"
              : "Galerias automáticas: o menor diâmetro do catálogo com a lâmina e a velocidade "
                "máxima em vigor.\n\n";
  return text;
}

}  // namespace

std::string NetworkSection(const SectionFrame& frame, const Network& network,
                           const std::vector<SizedReach>& sized, const RainfallConstants& constants,
                           const DesignCriteria& criteria) {
  const bool linings = network.hasColumn[static_cast<int>(InputColumn::kRevestimento)];
  const bool slopes = network.hasColumn[static_cast<int>(InputColumn::kTalude)];
  std::string text = SectionTitle(frame, "Rede");
  text += ConstantsTable({constants, ConstantsSource::kStored}, frame);
  text += "### Trechos, de montante para jusante\n\n";
  text += std::to_string(network.reaches.size()) +
          " trechos, cada um calculado uma vez com as contas das opções 2 e 3; a tabela de "
          "entrada, linha a linha, está nas respostas abaixo.\n\n";
  text += SizingRules(criteria);
  std::vector<std::string> heading = {
      "Trecho", "Jusante", "Contribuição crítica", "Ti no início (min)", "Q de projeto (m³/s)",
      "Seção"};
  std::vector<std::string> alignment = {"---", "---", "---", "--:", "--:", "---"};
  if (linings) {
    heading.push_back("Revestimento");
    alignment.push_back("---");
  }
  if (slopes) {
    heading.push_back("Talude (H:V)");
    alignment.push_back("--:");
  }
  for (const char* cell : {"Dimensão (m)", "V (m/s)", "h (m)", "Enchimento (%)", "Htotal (m)",
                           "Te (min)", "tc (min)", "i no fim (mm/h)"}) {
    heading.push_back(cell);
    alignment.push_back("--:");
  }
  heading.push_back("Verificações");
  alignment.push_back("---");
  text += TableRow(heading);
  text += TableRow(alignment);
  for (const int r : network.order) {
    const NetworkReach& reach = network.reaches[r];
    const SizedReach& figures = sized[r];
    const ReachTrial& trial = figures.adopted;
    const int source = figures.sources[figures.adjusted.k];
    const bool gallery = trial.section == SectionKind::kCircularGallery;
    std::vector<std::string> cells = {
        CodeSpan(reach.name),
        reach.downstream ? CodeSpan(network.reaches[*reach.downstream].name) : "deságue",
        source == kOwnCatchment ? "bacia" : CodeSpan(network.reaches[source].name),
        Fixed(figures.adjusted.Ti, 3),
        Fixed(figures.adjusted.Q, 4),
        CrossSectionName(trial.section)};
    if (linings) cells.push_back(reach.lining ? CodeSpan(kDitchLinings[*reach.lining].code) : "");
    if (slopes) {
      cells.push_back(trial.section == SectionKind::kTrapezoidalDitch ? AsTyped(reach.z) : "");
    }
    for (std::string cell :
         {Fixed(trial.dimension, 3), Fixed(trial.V, 6), Fixed(trial.h, 3),
          gallery ? Fixed(trial.fill, 2) : std::string(), gallery ? "" : Fixed(trial.Htotal, 3),
          Fixed(trial.Te, 3), Fixed(figures.tc, 3), Fixed(figures.i, 3),
          Failed(figures.failedChecks)}) {
      cells.push_back(std::move(cell));
    }
    text += TableRow(cells);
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

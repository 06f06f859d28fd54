// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of option 2: one catchment, its entry time, intensity and peak flow.
#include "catchment/entry_time.h"
#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sections.h"

namespace {

// Why the formula was chosen, with the values and the bound that decided it.
std::string ReasonOfFormula(const CatchmentData& data) {
  // Values and bounds all go through AsTyped, so a D just past the limit keeps its decimals and
  // isn't rounded into looking equal to it.
  const std::string D = "D = " + AsTyped(data.D) + " m";
  const std::string S = "S = " + AsTyped(data.S) + " %";
  const std::string longest = AsTyped(kFaaLongestPath) + " m";
  const std::string least = AsTyped(kFaaLeastSlope) + " %";
  const std::string steepest = AsTyped(kFaaSteepestSlope) + " %";
  // Each reason names a single bound, even when both D and S are out of range; ReasonForFormula
  // decides which. The signs printed here must change together with its comparisons.
  switch (ReasonForFormula(data.D, data.S)) {
    case FormulaReason::kWithinFaaBounds:
      return "FAA: " + D + " ≤ " + longest + " e " + least + " ≤ " + S + " ≤ " + steepest;
    case FormulaReason::kPathTooLong: return "Califórnia: " + D + " > " + longest;
    case FormulaReason::kSlopeTooGentle: return "Califórnia: " + S + " < " + least;
    case FormulaReason::kSlopeTooSteep: return "Califórnia: " + S + " > " + steepest;
  }
  // Reached only if the value matches no enumerator; the row then names the formula without a
  // bound.
  return "Califórnia";
}

}  // namespace

// Builds the whole section as one string and writes nothing itself: Memorial passes the result to
// AppendSection, which adds the fingerprint and the end mark. Inputs are printed with AsTyped, to
// be read back as given, and results with three fixed decimals.
std::string CatchmentSection(const SectionFrame& frame, const CatchmentCalculation& catchment,
                             const DesignCriteria& criteria) {
  const CatchmentData& data = catchment.data;
  const CatchmentFlow& flow = catchment.flow;
  std::string text = SectionTitle(frame, "Bacia");
  text += ConstantsTable(catchment.constants, frame);
  text += "### Dados\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Distância D do ponto mais remoto à entrada", AsTyped(data.D), "m"});
  text += TableRow({"Declividade S", AsTyped(data.S), "%"});
  text += TableRow({"Coeficiente de deflúvio C", AsTyped(data.C), ""});
  // H is optional: without a value the row stays in the table and shows a dash.
  text += TableRow({"Desnível máximo H", data.H ? AsTyped(*data.H) : std::string("—"), "m"});
  text += TableRow({"Área", AsTyped(data.area), "m²"});
  // TableRow already ends its line, so the leading line feed here makes the blank line that closes
  // the table before the heading.
  text += "\n### Resultados\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Fórmula do tempo de entrada",
                    flow.formula == EntryTimeFormula::kFaa
                        ? std::string("FAA")
                        : std::string("California Highway and Public Works"),
                    ""});
  // The reason is derived again from D and S, while the row above reads flow.formula; the two rows
  // agree only as long as both follow the same bounds.
  text += TableRow({"Motivo da escolha", ReasonOfFormula(data), ""});
  text += TableRow({"Ti pela fórmula", Fixed(flow.TiFormula, 3), "min"});
  text += TableRow({"Ti adotado (no mínimo 5 min)", Fixed(flow.Ti, 3), "min"});
  text += TableRow({"Intensidade da chuva i", Fixed(flow.i, 3), "mm/h"});
  text += TableRow({"Vazão Q", Fixed(flow.Qls, 3), "l/s"});
  // Three decimals are coarser in this unit: 12.345 l/s reads 0.012 m³/s, so the row above carries
  // the finer figure.
  text += TableRow({"Vazão Q", Fixed(flow.Qm3, 3), "m³/s"});
  text += "\n### Verificações\n\n";
  text += ChecksTable(CheckCatchment(data, criteria));
  return text + AnswersAndStart(frame);
}

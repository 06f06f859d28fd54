// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of option 2: one catchment, its entry time, intensity and peak flow.
#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sections.h"

// Builds the section as one Markdown string: title, constants, inputs, results, design checks,
// then the closing part from AnswersAndStart. The flow figures arrive ready in catchment.flow;
// only the checks are evaluated here, from the data and the criteria passed in. The text is
// returned, not written to a file.
std::string CatchmentSection(const SectionFrame& frame, const CatchmentCalculation& catchment,
                             const DesignCriteria& criteria) {
  const CatchmentData& data = catchment.data;
  const CatchmentFlow& flow = catchment.flow;
  std::string text = SectionTitle(frame, "Bacia");
  text += ConstantsTable(catchment.constants, frame);
  text += "### Dados\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  // Inputs go through AsTyped, so 0.35 stays "0.35"; the results further down are rounded to 3
  // decimals.
  text += TableRow({"Distância D do ponto mais remoto à entrada", AsTyped(data.D), "m"});
  text += TableRow({"Declividade S", AsTyped(data.S), "%"});
  text += TableRow({"Coeficiente de deflúvio C", AsTyped(data.C), ""});
  // H may be missing; the dash keeps that apart from a drop of 0.
  text += TableRow({"Desnível máximo H", data.H ? AsTyped(*data.H) : std::string("—"), "m"});
  text += TableRow({"Área", AsTyped(data.area), "m²"});
  text += "\n### Resultados\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Fórmula do tempo de entrada", FormulaName(flow.formula), ""});
  text += TableRow({"Motivo da escolha", ReasonOfFormula(data), ""});
  text += TableRow({"Ti pela fórmula", Fixed(flow.TiFormula, 3), "min"});
  text += TableRow({"Ti adotado (no mínimo 5 min)", Fixed(flow.Ti, 3), "min"});
  text += TableRow({"Intensidade da chuva i", Fixed(flow.i, 3), "mm/h"});
  text += TableRow({"Vazão Q", Fixed(flow.Qls, 3), "l/s"});
  // Three decimals of m³/s stop at whole litres: 12.345 l/s appears here as 0.012, so the row
  // above holds the finer value.
  text += TableRow({"Vazão Q", Fixed(flow.Qm3, 3), "m³/s"});
  text += "\n### Verificações\n\n";
  text += ChecksTable(CheckCatchment(data, criteria));
  return text + AnswersAndStart(frame);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "catchment/catchment_flow.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/dialogue_input.h"
#include "catchment/catchment_calculation.h"
#include "catchment/catchment_ranges.h"
#include "catchment/entry_time.h"
#include "catchment/runoff_coefficient_table.h"
#include "rainfall/constants_dialogue.h"

namespace {

// Values the formulas cannot take: the value is asked for again.
const char* const kNegativeDistance = "Valor invalido: a distancia D nao pode ser negativa.";
const char* const kDistanceNotPositive =
    "Valor invalido: nesta formula a distancia D deve ser positiva.";
const char* const kLevelNotPositive = "Valor invalido: o desnivel maximo H deve ser positivo.";
const char* const kCoefficientOutOfRange =
    "Valor invalido: o coeficiente de defluvio C deve estar entre 0 e 1.";
const char* const kAreaNotPositive = "Valor invalido: a area da bacia deve ser maior que zero.";

// Values that leave no intensity or flow: back to the menu.
const char* const kConstantANotPositive =
    "Valor invalido: a constante A da equacao das chuvas deve ser positiva.";
const char* const kDurationNotPositive =
    "Valor invalido: t + C deve ser positivo na equacao das chuvas (t = Ti/60).";
const char* const kBeyondRange =
    "Calculo impossivel: os valores dados levam a um numero grande demais.";
const char* const kBackToMenu = "Tecle ENTER para voltar ao menu...";

// Says why no flow can be computed and waits for ENTER; the caller then returns to the menu.
void ReportImpossibleCalculation(Console& console, std::string_view message) {
  EndLine(console);
  WriteLine(console, message);
  EndLine(console);
  WriteText(console, kBackToMenu);
  WaitForEnter(console);
}

// Distance D (m) from the most remote point to the entry; no formula takes a negative one.
double ReadDistance(Console& console) {
  return ReadNonNegativeReal(console,
                             "    Entre com a distancia D, em METROS, que vai do ponto mais\n"
                             "remoto da bacia ate a entrada no sistema de drenagem: ",
                             kNegativeDistance);
}

// The California formula takes ln(L): a distance of 0, accepted for the FAA formula, is asked
// for again. The slope already rules out the FAA formula, so any new D keeps this formula.
double ReadPositiveDistance(Console& console, double D) {
  while (!(D > 0)) {
    WriteLine(console, kDistanceNotPositive);
    WriteText(console, "Entre com a distancia D, em METROS: ");
    D = ReadRealNumber(console);
  }
  return D;
}

// Largest difference of level H (m) along the path; ln(H) needs H > 0.
double ReadLevelDifference(Console& console) {
  return ReadPositiveReal(console,
                          "Entre com o desnivel maximo (H), em METROS: ", kLevelNotPositive);
}

// Why no flow follows from the data, as the screen says it.
std::string_view ReasonOf(CatchmentOutcome outcome) {
  switch (outcome) {
    case CatchmentOutcome::kConstantANotPositive: return kConstantANotPositive;
    case CatchmentOutcome::kDurationNotPositive: return kDurationNotPositive;
    default: return kBeyondRange;
  }
}

// The dialogue of one catchment, from the distance prompt to the result screen. False when
// the flow cannot be computed (the reason shown, ENTER awaited).
bool ComputeOneCatchment(Console& console, const ChosenConstants& chosen, CatchmentLog& log) {
  CatchmentData data;
  WriteEmptyLines(console, 2);
  data.D = ReadDistance(console);
  WriteEmptyLines(console, 2);
  WriteText(console, "    Entre com a declividade S do trecho (em %): ");
  data.S = ReadRealNumber(console);

  ClearScreen(console);
  WriteLine(console, "    Escolha o valor do COEFICIENTE DE DEFLUVIO (C): ");
  EndLine(console);
  ShowRunoffCoefficientTable(console);
  EndLine(console);
  data.C = ReadAcceptedReal(console, "Valor de C: ", kCoefficientOutOfRange,
                            RunoffCoefficientIsPossible);

  ClearScreen(console);
  if (ChooseEntryTimeFormula(data.D, data.S) == EntryTimeFormula::kFaa) {
    WriteLine(console, "Neste caso, o tempo de entrada (Ti) eh obtido com a formula da FAA:");
    EndLine(console);
    WriteLine(console, "         Ti = 1.8*(1.1 - C)*SQRT(3.281*D)/(S)^(1/3)");
    WriteEmptyLines(console, 4);
  } else {
    WriteLine(console, "Neste caso, o tempo de entrada (Ti) eh obtido com a formula do CALIFORNIA");
    WriteLine(console, "HIGHWAY AND PUBLIC WORKS:");
    EndLine(console);
    WriteLine(console, "               Ti = 57*((L^3/H)^0.385)");
    WriteEmptyLines(console, 4);
    data.D = ReadPositiveDistance(console, data.D);
    data.H = ReadLevelDifference(console);
  }
  const CatchmentFlow entry = EntryOfCatchment(data, chosen.constants);
  if (entry.outcome != CatchmentOutcome::kComputed) {
    ReportImpossibleCalculation(console, ReasonOf(entry.outcome));
    return false;
  }

  data.area =
      ReadAcceptedReal(console, "Entre com o valor da area da bacia, em M2: ", kAreaNotPositive,
                       CatchmentAreaIsPossible);
  const CatchmentFlow flow = AddPeakFlow(entry, data);
  if (flow.outcome != CatchmentOutcome::kComputed) {
    ReportImpossibleCalculation(console, ReasonOf(flow.outcome));
    return false;
  }

  ClearScreen(console);
  WriteText(console, "VAZAO da bacia: Q = ");
  WriteFixed(console, flow.Qls, 8, 3);
  WriteValueLine(console, " l/s  ou  Q = ", flow.Qm3, 8, 3, " m3/s");
  EndLine(console);
  WriteValueLine(console, "INTENSIDADE da chuva: I = ", flow.i, 8, 3, " mm/h");
  EndLine(console);
  WriteValueLine(console, "TEMPO DE ENTRADA no sistema de drenagem: Ti = ", flow.Ti, 8, 3, " min");
  log.CatchmentCalculated({chosen, data, flow});
  return true;
}

}  // namespace

void ComputeCatchmentFlow(Console& console, CatchmentLog& log) {
  const std::optional<ChosenConstants> chosen = ChooseRainfallConstants(console, false);
  if (!chosen) return;
  if (!(chosen->constants.A > 0)) {
    ReportImpossibleCalculation(console, kConstantANotPositive);
    return;
  }
  for (;;) {
    if (!ComputeOneCatchment(console, *chosen, log)) return;
    WriteEmptyLines(console, 5);
    WriteText(console, "Deseja calcular outra bacia (S/N) ? ");
    const std::string answer = ReadAnswer(console);
    if (answer != "S" && answer != "s") return;
    ClearScreen(console);
  }
}

void ComputeCatchmentFlow(Console& console) {
  CatchmentLog nothing;
  ComputeCatchmentFlow(console, nothing);
}

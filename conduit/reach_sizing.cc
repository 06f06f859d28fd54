// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/reach_sizing.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "conduit/adjusted_flow.h"
#include "base/dialogue_input.h"
#include "conduit/manning_table.h"
#include "conduit/section.h"
#include "rainfall/constants_dialogue.h"
#include "rainfall/rainfall_constants.h"
#include "rainfall/rainfall_intensity.h"

namespace {

// The design flow of the reach and the time at its upstream end.
struct ReachInflow {
  double Q = 0;   // m3/s
  double Ti = 0;  // min
};

int ReadContributionCount(Console& console) {
  for (;;) {
    WriteText(console, "Entre com o numero de contribuicoes para o trecho em questao (max. 10): ");
    const auto Nc = static_cast<std::int16_t>(ReadIntegerNumber(console));
    if (Nc >= 1 && Nc <= kMaxContributions) return Nc;
    WriteLine(console, "O numero de contribuicoes deve estar entre 1 e 10.");
  }
}

std::string NumberedPrompt(const char* head, int j, const char* tail) {
  return head + std::to_string(j) + tail;
}

// Several catchments and/or reaches: the adjusted flow and the largest time. Contributions whose
// adjusted flow is out of the range of the real numbers are typed again.
ReachInflow ReadContributions(Console& console) {
  for (;;) {
    ClearScreen(console);
    WriteLine(console, "  Esta rotina dimensiona um trecho do sistema de drenagem servido por");
    WriteLine(console, "diversas bacias e/ou trechos simples.");
    WriteEmptyLines(console, 2);
    Contributions contributions;
    contributions.Nc = ReadContributionCount(console);
    ClearScreen(console);
    for (int j = 0; j < contributions.Nc; ++j) {
      contributions.Q[j] = ReadPositiveReal(
          console, NumberedPrompt("Entre com o valor da vazao numero ", j + 1, ", em m3/s: "),
          "A vazao deve ser maior que zero.");
      contributions.I[j] = ReadPositiveReal(
          console, NumberedPrompt("Entre com o valor da intensidade ", j + 1, ", em mm/h: "),
          "A intensidade deve ser maior que zero.");
      WriteText(console, NumberedPrompt("Entre com o valor do tempo de concentracao ", j + 1,
                                        ", em min: "));
      contributions.t[j] = ReadRealNumber(console);
      ClearScreen(console);
    }
    const AdjustedFlow adjusted = AdjustFlow(contributions);
    WriteValueLine(console, "O maior tempo do sistema vale ", adjusted.Ti, 7, 3, " min");
    WriteEmptyLines(console, 2);
    const bool usable = std::isfinite(adjusted.Qls) && adjusted.Q > 0;
    if (usable) {
      WriteText(console, "A vazao de ajuste vale: ");
      WriteFixed(console, adjusted.Q, 8, 4);
      WriteValueLine(console, " m3/s ou", adjusted.Qls, 8, 3, " l/s");
    } else {
      WriteLine(console, "A vazao de ajuste nao pode ser calculada com estes valores.");
    }
    WriteEmptyLines(console, 10);
    WriteLine(console, usable ? "Tecle ENTER..." : "Tecle ENTER para entrar com novos valores...");
    WaitForEnter(console);
    ClearScreen(console);
    if (usable) return {adjusted.Q, adjusted.Ti};
  }
}

// One catchment: its flow and entry time, typed.
ReachInflow ReadSingleCatchment(Console& console) {
  ReachInflow inflow;
  ClearScreen(console);
  inflow.Q = ReadPositiveReal(console, "Entre com a vazao da bacia contribuinte, em m3/s: ",
                              "A vazao deve ser maior que zero.");
  EndLine(console);
  WriteText(console, "Entre com o tempo de entrada no sistema, em min: ");
  inflow.Ti = ReadRealNumber(console);
  EndLine(console);
  return inflow;
}

// The sections by the letter that chooses them, as the question below names them.
struct SectionChoice {
  const char* upper;
  const char* lower;
  SectionRoutine* size;
};
constexpr SectionChoice kSections[] = {
    {"G", "g", SizeCircularGallery},
    {"R", "r", SizeRectangularDitch},
    {"T", "t", SizeTrapezoidalDitch},
};

// The section chosen by its letter sizes the reach and sets Te; other answers are asked again.
void SizeChosenSection(Console& console, double& Te, double n, double L, double Q) {
  for (;;) {
    WriteLine(console, "Entre com o sistema adotado: Galeria Circular (G), Vala Trapezoidal (T)");
    WriteText(console, "ou Vala Retangular (R): ");
    const std::string letter = ReadAnswer(console);
    ClearScreen(console);
    for (const SectionChoice& section : kSections) {
      if (AnswerIs(letter, section.upper, section.lower)) return section.size(console, Te, n, L, Q);
    }
    WriteLine(console, "Sistema desconhecido: responda G, T ou R.");
  }
}

// Intensity and concentration time at the downstream end of the reach.
void WriteEndOfReach(Console& console, const RainfallConstants& constants, double Ti, double Te) {
  if (!HasFlowTime(Te)) {
    WriteLine(console, "A ultima tentativa nao deu resultados: sem tempo de escoamento no trecho.");
    return;
  }
  // concentration time at the end of the reach, min
  const double tc = Ti + Te;
  if (!std::isfinite(tc)) {
    WriteLine(console,
              "O tempo de concentracao no final do trecho esta fora do alcance do calculo.");
    return;
  }
  if (!(constants.A > 0)) {
    WriteLine(console, "Intensidade no final do trecho nao calculada: A deve ser maior que zero.");
  } else if (!(tc / 60 + constants.C > 0)) {
    WriteLine(console,
              "Intensidade no final do trecho nao calculada: tc / 60 + C deve ser maior que zero.");
  } else {
    // rainfall equation i = A * (tc / 60 + C)^B, mm/h
    const double i = RainfallIntensity(constants, tc);
    if (std::isfinite(i)) {
      WriteValueLine(console, "Intensidade no final do trecho simples: i = ", i, 8, 3, " mm/h");
    } else {
      WriteLine(console, "Intensidade no final do trecho nao calculada: valor fora do alcance.");
    }
  }
  EndLine(console);
  WriteValueLine(console, "Tempo de concentracao no final do trecho simples: tc =",
                 tc, 8, 3, "min");
}

}  // namespace

void SizeConduit(Console& console) {
  const auto constants = ChooseRainfallConstants(console, true);
  if (!constants) return;

  WriteEmptyLines(console, 3);
  WriteText(console, "O sistema atende a uma unica bacia (S/N) ? ");
  const std::string single = ReadAnswer(console);
  const ReachInflow inflow =
      AnswerIs(single, "N", "n") ? ReadContributions(console) : ReadSingleCatchment(console);

  WriteText(console, "Entre com o comprimento do trecho, em metros: ");
  const double L = ReadRealNumber(console);
  ClearScreen(console);

  ShowManningTable(console);
  const double n = ReadPositiveReal(console, "Valor de \"n\" adotado: ",
                                    "O valor de n deve ser maior que zero.");
  ClearScreen(console);

  double Te = kNoFlowTime;
  SizeChosenSection(console, Te, n, L, inflow.Q);

  WriteEndOfReach(console, *constants, inflow.Ti, Te);
  WriteEmptyLines(console, 8);
  WriteLine(console, "Tecle ENTER para voltar ao menu...");
  WaitForEnter(console);
}

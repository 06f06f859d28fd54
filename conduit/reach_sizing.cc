// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/reach_sizing.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/dialogue_input.h"
#include "conduit/adjusted_flow.h"
#include "conduit/manning_table.h"
#include "conduit/reach_end.h"
#include "conduit/reach_ranges.h"
#include "conduit/section.h"
#include "rainfall/constants_dialogue.h"

namespace {

// The count is asked again until it lies in 1 to kMaxContributions, so ReadContributions has at
// least one contribution to combine.
int ReadContributionCount(Console& console) {
  for (;;) {
    WriteText(console, "Entre com o numero de contribuicoes para o trecho em questao (max. 10): ");
    const auto Nc = static_cast<std::int16_t>(ReadIntegerNumber(console));
    if (Nc >= 1 && Nc <= kMaxContributions) return Nc;
    WriteLine(console, "O numero de contribuicoes deve estar entre 1 e 10.");
  }
}

// The number shown is j as given, so callers counting from zero pass j + 1: the first flow is
// asked for as "numero 1".
std::string NumberedPrompt(const char* head, int j, const char* tail) {
  return head + std::to_string(j) + tail;
}

// Several catchments and/or reaches: the contributions, their adjusted flow, the design flow and
// the largest time. Contributions whose adjusted flow is out of the range of the real numbers
// are typed again.
void ReadContributions(Console& console, ReachSizing& reach) {
  // A pass either ends with usable values and returns, or starts again with a new vector. Nothing
  // is written to reach before the values are accepted, so a refused set leaves no trace in the
  // record.
  for (;;) {
    ClearScreen(console);
    WriteLine(console, "  Esta rotina dimensiona um trecho do sistema de drenagem servido por");
    WriteLine(console, "diversas bacias e/ou trechos simples.");
    WriteEmptyLines(console, 2);
    const int Nc = ReadContributionCount(console);
    std::vector<Contribution> contributions(static_cast<std::size_t>(Nc));
    ClearScreen(console);
    for (int j = 0; j < Nc; ++j) {
      Contribution& typed = contributions[static_cast<std::size_t>(j)];
      typed.Q = ReadPositiveReal(
          console, NumberedPrompt("Entre com o valor da vazao numero ", j + 1, ", em m3/s: "),
          "A vazao deve ser maior que zero.");
      typed.I = ReadPositiveReal(
          console, NumberedPrompt("Entre com o valor da intensidade ", j + 1, ", em mm/h: "),
          "A intensidade deve ser maior que zero.");
      // Zero is accepted here, unlike for the flow and the intensity: runoff may enter with no
      // time spent upstream.
      typed.t = ReadAcceptedReal(
          console,
          NumberedPrompt("Entre com o valor do tempo de concentracao ", j + 1, ", em min: "),
          "O tempo de concentracao nao pode ser negativo.", UpstreamTimeIsPossible);
      ClearScreen(console);
    }
    const AdjustedFlow adjusted = AdjustFlow(contributions);
    WriteValueLine(console, "O maior tempo do sistema vale ", adjusted.Ti, 7, 3, " min");
    WriteEmptyLines(console, 2);
    // Qls is the same flow in l/s, a thousand times the number in m3/s, so it overflows first:
    // 1e306 m3/s would need 1e309 l/s, past the range of a double. The test on Q also refuses a
    // flow that came out as zero or NaN.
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
    if (usable) {
      reach.contributions = std::move(contributions);
      reach.adjusted = adjusted;
      // The design flow and time go to the same two fields that ReadSingleCatchment fills, so the
      // later steps need not know which way was taken.
      reach.Q = adjusted.Q;
      reach.Ti = adjusted.Ti;
      return;
    }
  }
}

// One catchment: its flow and entry time, typed.
void ReadSingleCatchment(Console& console, ReachSizing& reach) {
  ClearScreen(console);
  // Only Q and Ti are set. The contributions stay empty and adjusted stays unset, which marks a
  // single catchment in the record.
  reach.Q = ReadPositiveReal(console, "Entre com a vazao da bacia contribuinte, em m3/s: ",
                             "A vazao deve ser maior que zero.");
  EndLine(console);
  reach.Ti = ReadAcceptedReal(console, "Entre com o tempo de entrada no sistema, em min: ",
                              "O tempo de entrada nao pode ser negativo.", UpstreamTimeIsPossible);
  EndLine(console);
}

// The sections by the letter that chooses them, as the question below names them.
struct SectionChoice {
  const char* upper;
  const char* lower;
  SectionKind kind;
  // SectionRoutine is a function type, so the table holds a pointer to it, and each routine must
  // keep that exact signature.
  SectionRoutine* size;
};
// Each row ties a letter to both a kind and a routine, and the two must agree, since the kind is
// recorded apart from the trials. The question and the error message spell out the letters
// themselves, so a new row needs both texts changed.
constexpr SectionChoice kSections[] = {
    {"G", "g", SectionKind::kCircularGallery, SizeCircularGallery},
    {"R", "r", SectionKind::kRectangularDitch, SizeRectangularDitch},
    {"T", "t", SectionKind::kTrapezoidalDitch, SizeTrapezoidalDitch},
};

// The section chosen by its letter sizes the reach: its kind and trials; other answers are asked
// again.
void SizeChosenSection(Console& console, ReachSizing& reach) {
  for (;;) {
    WriteLine(console, "Entre com o sistema adotado: Galeria Circular (G), Vala Trapezoidal (T)");
    WriteText(console, "ou Vala Retangular (R): ");
    const std::string letter = ReadAnswer(console);
    ClearScreen(console);
    for (const SectionChoice& section : kSections) {
      if (AnswerIs(letter, section.upper, section.lower)) {
        reach.section = section.kind;
        // The routine gets n, L and Q from the record, so they must be filled in before this call.
        reach.trials = section.size(console, reach.n, reach.L, reach.Q);
        return;
      }
    }
    // Reached only when no row matched. The screen was cleared before the search, so this message
    // stays visible above the repeated question.
    WriteLine(console, "Sistema desconhecido: responda G, T ou R.");
  }
}

// Intensity and concentration time at the downstream end of the reach.
void WriteEndOfReach(Console& console, const EndOfReach& end) {
  // The first two cases return because end.tc is empty in them. The others break to the common
  // lines below, which print tc even when the intensity could not be computed.
  switch (end.gap) {
    case EndOfReachGap::kNoFlowTime:
      WriteLine(console,
                "A ultima tentativa nao deu resultados: sem tempo de escoamento no trecho.");
      return;
    case EndOfReachGap::kTimeBeyondRange:
      WriteLine(console,
                "O tempo de concentracao no final do trecho esta fora do alcance do calculo.");
      return;
    case EndOfReachGap::kConstantANotPositive:
      WriteLine(console,
                "Intensidade no final do trecho nao calculada: A deve ser maior que zero.");
      break;
    case EndOfReachGap::kDurationNotPositive:
      WriteLine(console,
                "Intensidade no final do trecho nao calculada: tc / 60 + C deve ser positivo.");
      break;
    case EndOfReachGap::kIntensityBeyondRange:
      WriteLine(console, "Intensidade no final do trecho nao calculada: valor fora do alcance.");
      break;
    case EndOfReachGap::kNone:
      // EndOfReachAt leaves the gap at kNone only when it has set i, so the dereference holds in
      // this case alone.
      WriteValueLine(console, "Intensidade no final do trecho simples: i = ", *end.i, 8, 3,
                     " mm/h");
      break;
  }
  EndLine(console);
  // EndOfReachAt stores tc before it looks at A, the duration or the intensity, so every case that
  // breaks out of the switch has it.
  WriteValueLine(console, "Tempo de concentracao no final do trecho simples: tc =", *end.tc, 8, 3,
                 "min");
}

}  // namespace

void SizeConduit(Console& console, ReachLog& log) {
  const std::optional<ChosenConstants> constants = ChooseRainfallConstants(console, true);
  // Without constants nothing is sized and the log is not called.
  if (!constants) return;
  ReachSizing reach;
  reach.constants = *constants;

  WriteEmptyLines(console, 3);
  WriteText(console, "O sistema atende a uma unica bacia (S/N) ? ");
  const std::string single = ReadAnswer(console);
  // Only N or n leads to the contributions; any other answer is taken as a single catchment.
  if (AnswerIs(single, "N", "n")) {
    ReadContributions(console, reach);
  } else {
    ReadSingleCatchment(console, reach);
  }

  reach.L =
      ReadAcceptedReal(console, "Entre com o comprimento do trecho, em metros: ",
                       "O comprimento do trecho deve ser maior que zero.", ReachLengthIsPossible);
  ClearScreen(console);

  ShowManningTable(console);
  reach.n = ReadPositiveReal(console,
                             "Valor de \"n\" adotado: ", "O valor de n deve ser maior que zero.");
  ClearScreen(console);

  SizeChosenSection(console, reach);

  // The last trial is the adopted one, and back() needs at least one, so a section routine must
  // never return an empty vector. FlowTime() is empty when that trial has no values, which becomes
  // kNoFlowTime. With Ti = 10 and Te = 1.563, tc is 11.563 min.
  reach.end = EndOfReachAt(reach.constants.constants, reach.Ti, reach.trials.back().FlowTime());
  WriteEndOfReach(console, reach.end);
  // The log is told once the end is filled in, so it gets a complete record, even when the end has
  // a gap. The record is local to this call: an observer that needs it later must copy it.
  log.ReachSized(reach);
  WriteEmptyLines(console, 8);
  WriteLine(console, "Tecle ENTER para voltar ao menu...");
  WaitForEnter(console);
}

void SizeConduit(Console& console) {
  // The base ReachLog ignores what it is told, so the dialogue runs the same with no record kept.
  ReachLog nothing;
  SizeConduit(console, nothing);
}

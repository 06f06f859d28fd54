// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of option 1: from the gauge's yearly maxima to A, B and C.
#include "rainfall/rainfall_intensity.h"
#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sections.h"

namespace {

// Durations of the table of the equation's intensities, min.
constexpr double kTableDurations[] = {5, 10, 15, 30, 60, 120};

// The separator goes before each value but the first, so one value gets no comma and an empty
// series gives an empty string.
std::string SeriesText(const std::vector<double>& x) {
  std::string text;
  for (std::size_t k = 0; k < x.size(); ++k) {
    if (k > 0) text += ", ";
    text += AsTyped(x[k]);
  }
  return text;
}

}  // namespace

// Nothing of the derivation is worked out again here: its values are only formatted, except the
// intensities of the last table, which are computed from the constants.
std::string RainfallSection(const SectionFrame& frame, const RainfallDerivation& derivation,
                            const FigureFile& figure) {
  const GaugeRecord& gauge = derivation.gauge;
  const RainfallConstants& abc = derivation.fit.constants;
  std::string text = SectionTitle(frame, "Equação das chuvas");
  text += "### Dados\n\n";
  text += "Máximas anuais do pluviômetro, na ordem digitada (mm): " + SeriesText(gauge.x) + ".\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Número de anos N", std::to_string(gauge.x.size()), ""});
  // The zone is a character: std::to_string would print its code instead of the letter.
  text += TableRow({"Zona", std::string(1, gauge.zone), ""});
  text += TableRow({"Tempo de recorrência T", std::to_string(gauge.T), "anos"});
  text += TableRow({"Fator de frequência K (`GUMBEL.TXT`)", Fixed(derivation.table.K, 3), ""});
  text += TableRow({"Chuva de 1 h, p1 (`PORC1H.TXT`)", Fixed(derivation.table.p1, 1), "% de 24 h"});
  text +=
      TableRow({"Chuva de 6 min, p6 (`PORC6MIN.TXT`)", Fixed(derivation.table.p6, 1), "% de 24 h"});
  text += "\n### Resultados\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Média das máximas", Fixed(derivation.statistics.mean, 2), "mm"});
  text += TableRow({"Desvio padrão s", Fixed(derivation.statistics.s, 2), "mm"});
  text += TableRow({"Precipitação máxima provável Pmax", Fixed(derivation.Pmax, 2), "mm/24h"});
  text += TableRow({"Intensidade para 6 min, i6", Fixed(derivation.i6, 2), "mm/h"});
  text += TableRow({"Intensidade para 1 h, i1", Fixed(derivation.i1, 2), "mm/h"});
  text += TableRow({"Intensidade para 24 h, i24", Fixed(derivation.i24, 2), "mm/h"});
  text += TableRow({"Passos do ajuste de C", std::to_string(derivation.fit.fit.steps), ""});
  // Rounded for the page only. The intensities below use the unrounded constants, so a check by
  // hand with these four decimals can differ in the last digit.
  text += TableRow({"A", Fixed(abc.A, 4), ""});
  text += TableRow({"B", Fixed(abc.B, 4), ""});
  text += TableRow({"C", Fixed(abc.C, 4), "h"});
  // Fixed text, not a test made here: it holds only when the caller has stored the constants.
  text += TableRow({"Constantes gravadas em `abc`", "sim", ""});
  // The leading line end closes the table; without the blank line Markdown would take the equation
  // for one more row.
  text += "\nEquação: i = A (t + C)^B, com i em mm/h e t em horas.\n\n";
  text += "### Intensidades pela equação\n\n";
  text += TableRow({"Duração (min)", "i (mm/h)"});
  text += TableRow({"--:", "--:"});
  for (const double minutes : kTableDurations) {
    // A negative C can leave t + C below zero at short durations: with C = -0.1, 5 min gives 0.083
    // - 0.1 = -0.017, which has no real power for a fractional B. Such a duration keeps its row,
    // with a dash.
    text += TableRow({Fixed(minutes, 0), IntensityIsDefined(abc, minutes)
                                             ? Fixed(RainfallIntensity(abc, minutes), 3)
                                             : std::string("—")});
  }
  text += "\n![Curva intensidade–duração](" + figure.name + ")\n\n";
  // The backtick after the digest closes the code span that kFigureDigestStart has to open.
  text += std::string(kFigureDigestStart) + figure.sha256 + "`\n\n";
  return text + AnswersAndStart(frame);
}

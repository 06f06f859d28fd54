// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The section of option 3: the contributions, the reach, every trial of its section, the end of
// the reach and the checks of the trial adopted.
#include "conduit/circular_gallery.h"
#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sections.h"

namespace {

// The section's name, and the slope of a trapezoid's walls, which its figures depend on.
std::string NameOf(SectionKind section) {
  std::string name = CrossSectionName(section);
  if (section == SectionKind::kTrapezoidalDitch) name += " (paredes a 60°)";
  return name;
}

// The switch has no default, which lets a compiler warn when a new verdict lacks its words; the
// empty string after it serves only a value outside the enumeration. For a section too small, both
// flows are given so that the reader sees by how much it fell short.
std::string OutcomeOf(const ReachTrial& trial) {
  switch (trial.verdict) {
    case TrialVerdict::kSettled: return "calculada";
    case TrialVerdict::kNormalDepth: return "profundidade normal (sem convergência dos passos)";
    case TrialVerdict::kTooSmall:
      return "pequena demais: Qmax = " + Fixed(trial.Qmax, 3) +
             " m³/s, Qp = " + Fixed(trial.Qp, 3) + " m³/s";
    case TrialVerdict::kUnsettled: return "sem convergência";
    case TrialVerdict::kNoResult: return "sem resultado";
  }
  return "";
}

// Reads reach.adjusted without testing it, so the caller must make sure that it is set.
std::string ContributionsTable(const ReachSizing& reach) {
  std::string text = "### Contribuições\n\n";
  text += TableRow({"Nº", "Q (m³/s)", "I (mm/h)", "t (min)", ""});
  text += TableRow({"--:", "--:", "--:", "--:", "---"});
  for (std::size_t j = 0; j < reach.contributions.size(); ++j) {
    const Contribution& c = reach.contributions[j];
    // The index k counts from 0 while the table numbers rows from 1: k = 2 marks the row numbered
    // 3.
    const bool critical = static_cast<int>(j) == reach.adjusted->k;
    text += TableRow({std::to_string(j + 1), AsTyped(c.Q), AsTyped(c.I), AsTyped(c.t),
                      critical ? "crítica (maior tempo)" : ""});
  }
  text += "\nVazão de ajuste: Q = " + Fixed(reach.adjusted->Q, 4) + " m³/s (" +
          Fixed(reach.adjusted->Qls, 3) +
          " l/s); maior tempo do sistema: " + Fixed(reach.adjusted->Ti, 3) + " min.\n\n";
  return text;
}

// Heading, alignment rule and rows are built by the same branches on the section's kind, giving 13
// columns for a gallery, 12 for a trapezoid and 11 otherwise. A column added to one must be added
// to the others at the same place, or the values shift under the wrong names.
std::string TrialsTable(const ReachSizing& reach) {
  const bool gallery = reach.section == SectionKind::kCircularGallery;
  const bool trapezoid = reach.section == SectionKind::kTrapezoidalDitch;
  std::vector<std::string> heading{"Nº", gallery ? "D (m)" : "b (m)", "S (m/m)"};
  if (gallery) heading.push_back("D mín. (m)");
  for (const char* name : {"Resultado", "Passos", "V (m/s)", "Rh (m)"}) heading.push_back(name);
  if (gallery) {
    for (const char* name : {"TETA (rad)", "h (m)", "Enchimento (%)"}) heading.push_back(name);
  } else {
    heading.push_back("h (m)");
    if (trapezoid) heading.push_back("Base maior (m)");
    heading.push_back("Htotal (m)");
  }
  heading.push_back("Te (min)");
  // The last column has no name; it holds the mark of the adopted trial.
  heading.push_back("");
  std::string text = "### Tentativas\n\n" + TableRow(heading);
  std::vector<std::string> rule(heading.size(), "--:");
  // The outcome is text and is not aligned right like the numbers. Its index is 4 for a gallery,
  // where the minimum diameter comes before it, and 3 for the others.
  rule[gallery ? 4 : 3] = "---";
  rule.back() = "---";
  text += TableRow(rule);
  for (std::size_t k = 0; k < reach.trials.size(); ++k) {
    const ReachTrial& trial = reach.trials[k];
    // A trial without values shows dashes, so leftover or zero fields are not taken for results.
    const auto value = [&trial](double x, int d) {
      return trial.HasValues() ? Fixed(x, d) : std::string("—");
    };
    std::vector<std::string> row{std::to_string(k + 1), AsTyped(trial.dimension), AsTyped(trial.S)};
    // Worked out here from the reach's n and Q and this trial's slope. It does not go through
    // value, so it appears even for a trial that gave no results.
    if (gallery) row.push_back(Fixed(MinimumDiameter(reach.n, reach.Q, trial.S), 3));
    row.push_back(OutcomeOf(trial));
    row.push_back(std::to_string(trial.passes));
    row.push_back(value(trial.V, 6));
    row.push_back(value(trial.Rh, 6));
    if (gallery) {
      row.push_back(value(trial.TETA, 6));
      row.push_back(value(trial.h, 3));
      row.push_back(value(trial.fill, 2));
    } else {
      row.push_back(value(trial.h, 3));
      if (trapezoid) row.push_back(value(trial.Bm, 3));
      row.push_back(value(trial.Htotal, 3));
    }
    row.push_back(value(trial.Te, 3));
    // The adopted trial is the last one by position; ChecksOfAdopted relies on the same rule when
    // it takes trials.back().
    row.push_back(k + 1 == reach.trials.size() ? "**adotada**" : "");
    text += TableRow(row);
  }
  return text + "\n";
}

// Either quantity may be absent by itself; a dash then keeps its row in the table.
std::string EndTable(const EndOfReach& end) {
  std::string text = "### Fim do trecho\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  text += TableRow({"Tempo de concentração tc", end.tc ? Fixed(*end.tc, 3) : "—", "min"});
  text += TableRow({"Intensidade da chuva i", end.i ? Fixed(*end.i, 3) : "—", "mm/h"});
  return text + "\n";
}

// Needs at least one trial, since back() on an empty vector is undefined. The checks are computed
// again from the adopted trial and the criteria passed in, so the criteria must be those in force
// for the session.
std::string ChecksOfAdopted(const ReachSizing& reach, const DesignCriteria& criteria) {
  std::string text = "### Verificações da tentativa adotada\n\n";
  const ReachTrial& adopted = reach.trials.back();
  const TrialChecks checks = CheckReachTrial(adopted, reach.Q, criteria);
  // No checks means nothing to tabulate; a sentence takes the table's place so that the heading is
  // not left empty.
  if (checks.checks.empty())
    return text + "A tentativa adotada não tem resultados a verificar.\n\n";
  text += ChecksTable(checks.checks);
  if (checks.regime) {
    // A depth equal to the critical one counts as above it: h = 0.500 with yc = 0.500 gives
    // "acima".
    text += "Regime: profundidade hidráulica Dh = " + Fixed(checks.regime->Dh, 3) +
            " m, profundidade crítica yc = " + Fixed(checks.regime->yc, 3) +
            " m, lâmina h = " + Fixed(adopted.h, 3) + " m (" +
            (adopted.h >= checks.regime->yc ? "acima" : "abaixo") + " da crítica).\n\n";
  }
  return text;
}

}  // namespace

// Joins the parts in reading order and leaves out those whose data is missing. The two guards here
// meet the preconditions of the tables: ContributionsTable needs reach.adjusted, and
// ChecksOfAdopted needs a trial.
std::string ReachSection(const SectionFrame& frame, const ReachSizing& reach,
                         const DesignCriteria& criteria) {
  std::string text = SectionTitle(frame, "Trecho");
  text += ConstantsTable(reach.constants, frame);
  if (!reach.contributions.empty() && reach.adjusted) text += ContributionsTable(reach);
  text += "### Dados do trecho\n\n";
  text += TableRow({"Grandeza", "Valor", "Unidade"});
  text += TableRow({"---", "--:", "---"});
  // With an adjustment, Q is a computed value and gets four fixed decimals; otherwise it is
  // formatted by AsTyped. The start time Ti follows the same rule with three decimals.
  text += TableRow(
      {"Vazão de projeto Q", reach.adjusted ? Fixed(reach.Q, 4) : AsTyped(reach.Q), "m³/s"});
  text += TableRow({"Tempo no início do trecho Ti",
                    reach.adjusted ? Fixed(reach.Ti, 3) : AsTyped(reach.Ti), "min"});
  text += TableRow({"Comprimento L", AsTyped(reach.L), "m"});
  text += TableRow({"Coeficiente de Manning n", AsTyped(reach.n), ""});
  text += TableRow({"Seção", NameOf(reach.section), ""});
  text += "\n";
  // A reach with no trials still gets its data and its closing part, but no tables of results.
  if (!reach.trials.empty()) {
    text += TrialsTable(reach);
    text += EndTable(reach.end);
    text += ChecksOfAdopted(reach, criteria);
  }
  return text + AnswersAndStart(frame);
}

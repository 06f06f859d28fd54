// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks of a result as a table: criterion, value, limit, its origin, verdict.
#include "record/criteria_record.h"
#include "record/markdown.h"
#include "record/sections.h"

namespace {

struct CriterionWords {
  std::string_view name;
  int decimals;             // of the value, as the screen shows it
  std::string_view unit;    // after value and limit
  std::string_view failed;  // why "NÃO ATENDE", said after it
};

// In the order of Criterion, up to the linings (the rules have no check of their own but the
// full-flow capacity of a gallery sized flowing full).
constexpr CriterionWords kWords[static_cast<int>(Criterion::kFirstLiningVelocity)] = {
    {"Velocidade mínima (sem depósito de sólidos)", 6, " m/s", "velocidade baixa"},
    {"Velocidade máxima na galeria", 6, " m/s", "velocidade alta"},
    {"Velocidade máxima na vala", 6, " m/s", "velocidade alta"},
    {"Lâmina d'água na galeria", 2, " % de D", "galeria cheia demais"},
    {"Número de Froude: regime", 3, "", "supercrítico"},
    {"Número de Froude: estabilidade", 3, "", "instável"},
    {"", 3, "", ""},  // the band's upper end has no check of its own
    {"Área da bacia (método racional)", 4, " ha", "fora do campo usual do método racional"},
    {"Vazão na galeria (seção plena: Q ≤ Qp)", 4, " m³/s", "acima da vazão a seção plena"},
    {"", 3, "", ""},  // the rule of the minimum time has no check
};
constexpr CriterionWords kLiningWords = {"Velocidade máxima do revestimento", 6, " m/s",
                                         "velocidade alta para o revestimento"};

const CriterionWords& WordsOf(Criterion criterion) {
  return LiningOf(criterion) >= 0 ? kLiningWords : kWords[static_cast<int>(criterion)];
}

std::string LimitText(const DesignCheck& check, std::string_view unit) {
  switch (check.kind) {
    case LimitKind::kAtLeast: return "≥ " + AsTyped(check.limit, 2) + std::string(unit);
    case LimitKind::kAtMost:
      if (check.criterion == Criterion::kFullFlowSizing) {  // the pipe's Qp, not a typed limit
        return "≤ " + Fixed(check.limit, 4) + std::string(unit);
      }
      return "≤ " + AsTyped(check.limit, 2) + std::string(unit);
    case LimitKind::kOutsideBand:
      return "fora de " + AsTyped(check.limit, 2) + " a " + AsTyped(check.upper, 2);
  }
  return "";
}

// The cells of one check: criterion, value, limit, origin, verdict.
std::vector<std::string> CheckCells(const DesignCheck& check) {
  const CriterionWords& words = WordsOf(check.criterion);
  const std::string value = (words.unit.empty() ? "Fr = " : "") +
                            Fixed(check.value, words.decimals) + std::string(words.unit);
  const int lining = LiningOf(check.criterion);
  std::string name(words.name);
  if (lining >= 0) name.append(" ").append(CodeSpan(kDitchLinings[lining].code));
  return {name, value, LimitText(check, words.unit), OriginText(check.origin),
          check.met ? std::string("atende") : "**NÃO ATENDE** (" + std::string(words.failed) + ")"};
}

}  // namespace

std::string ChecksTable(const std::vector<DesignCheck>& checks) {
  std::string text = TableRow({"Critério", "Valor", "Limite", "Origem do limite", "Situação"});
  text += TableRow({"---", "--:", "--:", "---", "---"});
  for (const DesignCheck& check : checks) text += TableRow(CheckCells(check));
  return text + "\n";
}

std::string ChecksTable(const std::vector<NamedChecks>& results, std::string_view nameHeading) {
  std::string text =
      TableRow({nameHeading, "Critério", "Valor", "Limite", "Origem do limite", "Situação"});
  text += TableRow({"---", "---", "--:", "--:", "---", "---"});
  for (const NamedChecks& result : results) {
    for (const DesignCheck& check : result.checks) {
      std::vector<std::string> cells = CheckCells(check);
      cells.insert(cells.begin(), result.name);
      text += TableRow(cells);
    }
  }
  return text + "\n";
}

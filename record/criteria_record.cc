// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/criteria_record.h"

#include "checks/criteria_file.h"
#include "record/markdown.h"

namespace {

// Table "velocidade" with key "minima" gives "velocidade.minima", the same dotted form that
// CriteriaFileOf writes.
std::string KeyOf(const CriterionRow& row) {
  std::string key(row.table);
  if (!row.key.empty()) key.append(".").append(row.key);  // a table as a whole has no key
  return key;
}

// The cells of "| a | b | c |", trimmed; nothing when the line is no such row.
std::optional<std::vector<std::string>> Cells(std::string_view line) {
  if (!line.starts_with("| ") || !line.ends_with(" |")) return std::nullopt;
  std::vector<std::string> cells;
  line = line.substr(2, line.size() - 4);
  for (;;) {
    // A pipe inside a file's name does not split its cell: CodeSpan writes "a | b" as "a \| b",
    // where this separator no longer occurs.
    const std::size_t end = line.find(" | ");
    cells.emplace_back(line.substr(0, end));
    if (end == std::string_view::npos) return cells;
    line.remove_prefix(end + 3);
  }
}

}  // namespace

std::string OriginText(const LimitOrigin& origin) {
  if (origin.IsDefault()) return "padrão do programa";
  return CodeSpan(origin.file) + ", linha " + std::to_string(origin.line);
}

// Entries keep the order of kCriterionTable, one per row; CriteriaFileOf relies on order alone to
// place entry k on line k + 1.
std::vector<CriterionEntry> EntriesOf(const DesignCriteria& criteria) {
  std::vector<CriterionEntry> entries;
  for (const CriterionRow& row : kCriterionTable) {
    const Limit& limit = criteria.Of(row.criterion);
    entries.push_back({KeyOf(row), CriterionValueText(row, limit), std::string(row.unit),
                       OriginText(limit.origin)});
  }
  return entries;
}

std::string CriteriaTable(const std::vector<CriterionEntry>& entries) {
  std::string text = TableRow({"Chave", "Valor", "Unidade", "Origem"});
  text += TableRow({"---", "--:", "---", "---"});
  for (const CriterionEntry& entry : entries) {
    // The backticks are more than looks: ReadCriterionRow knows a criterion's row by them.
    text += TableRow({"`" + entry.key + "`", entry.value, entry.unit, entry.origin});
  }
  return text;
}

std::optional<CriterionEntry> ReadCriterionRow(std::string_view line) {
  const auto cells = Cells(line);
  // The heading and alignment rows also have four cells, so they pass here and are turned away
  // below for lack of backticks.
  if (!cells || cells->size() != 4) return std::nullopt;
  const std::string& key = (*cells)[0];
  // The length test refuses an empty key, and a lone backtick, which would count as both the
  // opening and the closing one.
  if (key.size() < 3 || !key.starts_with('`') || !key.ends_with('`')) return std::nullopt;
  // A unit left empty is written as a blank cell: "|  |" reads back as a single blank.
  std::string unit = (*cells)[2] == " " ? "" : (*cells)[2];
  return CriterionEntry{key.substr(1, key.size() - 2), (*cells)[1], unit, (*cells)[3]};
}

std::string CriteriaFileOf(const std::vector<CriterionEntry>& entries) {
  std::string text;
  // No [table] heading may be added here: it would push the entries off their lines, and the
  // origins read back would no longer match.
  for (const CriterionEntry& entry : entries) text += entry.key + " = " + entry.value + "\n";
  return text;
}

// Values are compared as text, so "0.6" and "0.60" count as different; units and origins are
// ignored. A key that was recorded is reported before one that is only in now.
std::optional<std::string> FirstChangedEntry(const std::vector<CriterionEntry>& recorded,
                                             const std::vector<CriterionEntry>& now) {
  const auto valueIn = [](const std::vector<CriterionEntry>& entries, const std::string& key) {
    for (const CriterionEntry& entry : entries) {
      if (entry.key == key) return entry.value;
    }
    return std::string("ausente");
  };
  for (const CriterionEntry& entry : recorded) {
    const std::string current = valueIn(now, entry.key);
    if (current != entry.value) {
      return "«" + entry.key + "»: registrado " + entry.value + ", atual " + current;
    }
  }
  // Keys in both sets are already known to be equal, so this pass looks only for keys that the
  // recorded set lacks.
  for (const CriterionEntry& entry : now) {
    if (valueIn(recorded, entry.key) == "ausente") {
      return "«" + entry.key + "»: registrado ausente, atual " + entry.value;
    }
  }
  return std::nullopt;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria file read with toml++, every key and value checked before any is used.
#include "checks/criteria_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>

#include <toml++/toml.h>

#include "base/text_excerpt.h"
#include "base/whole_file.h"
#include "checks/toml_fault.h"

namespace {

std::string Quoted(std::string_view table, std::string_view key) {
  std::string quoted = "\"";  // appended piece by piece: g++ 12 warns wrongly on a + chain here
  quoted.append(Excerpt(table)).append(".").append(Excerpt(key)).append("\"");
  return quoted;
}

CriteriaReading Failed(const std::string& file, const toml::source_region& where,
                       std::string what) {
  return {std::nullopt, CriteriaFileError{file, static_cast<int>(where.begin.line),
                                          static_cast<int>(where.begin.column), std::move(what)}};
}

// Table and key must match together: "bacia.minima" is unknown although "velocidade.minima"
// exists.
const CriterionRow* FindRow(std::string_view table, std::string_view key) {
  for (const CriterionRow& row : kCriterionTable) {
    if (row.table == table && row.key == key) return &row;
  }
  return nullptr;
}

bool IsTableName(std::string_view name) {
  for (const CriterionRow& row : kCriterionTable) {
    if (row.table == name) return true;
  }
  return false;
}

// Why a value (nothing: not a number) cannot be the limit of row, or nothing when it can.
std::optional<std::string> ValueProblem(const CriterionRow& row, std::optional<double> value) {
  if (!value || !std::isfinite(*value) || *value <= 0) {
    return Quoted(row.table, row.key) + " deve ser um numero maior que zero";
  }
  if (row.criterion == Criterion::kMaximumGalleryFill && *value > 100) {
    return Quoted(row.table, row.key) + " deve estar entre 0 e 100 (% do diametro)";
  }
  if (row.criterion == Criterion::kMaximumGalleryFill && *value <= 1) {  // 0.8 for 80 %
    return Quoted(row.table, row.key) +
           " e em % do diametro: um valor ate 1 parece ser uma fracao (escreva 85 para 85 %, nao "
           "0.85)";
  }
  return std::nullopt;
}

}  // namespace

CriteriaReading ParseCriteria(std::string_view text, const std::string& file) {
  toml::table document;
  try {
    document = toml::parse(text, file);
  } catch (const toml::parse_error& error) {
    return Failed(
        file, error.source(),
        TomlFaultInWords(error.description(), text, static_cast<int>(error.source().begin.line),
                         static_cast<int>(error.source().begin.column)));
  }
  DesignCriteria criteria = DefaultCriteria();
  std::optional<toml::source_region> unstableTo;  // where the band's end was given
  for (const auto& [tableKey, tableNode] : document) {
    const toml::table* table = tableNode.as_table();
    if (!IsTableName(tableKey.str()) || table == nullptr) {
      return Failed(file, tableKey.source(),
                    "chave desconhecida \"" + Excerpt(tableKey.str()) + "\"");
    }
    for (const auto& [key, node] : *table) {
      const CriterionRow* row = FindRow(tableKey.str(), key.str());
      if (row == nullptr) {
        return Failed(file, key.source(),
                      "chave desconhecida " + Quoted(tableKey.str(), key.str()));
      }
      std::optional<double> value;
      if (row->kind == CriterionKind::kRule) {
        if (const auto* yes = node.as_boolean()) value = yes->get() ? 1 : 0;
        if (!value) {
          return Failed(file, node.source(),
                        Quoted(row->table, row->key) + " deve ser true ou false");
        }
      } else {
        if (const auto* real = node.as_floating_point()) value = real->get();
        if (const auto* integer = node.as_integer()) value = static_cast<double>(integer->get());
        if (const auto problem = ValueProblem(*row, value)) {
          return Failed(file, node.source(), *problem);
        }
      }
      if (row->criterion == Criterion::kUnstableFroudeTo) unstableTo = node.source();
      criteria.Set(row->criterion, {*value, {file, static_cast<int>(node.source().begin.line)}});
    }
  }
  if (criteria.Value(Criterion::kUnstableFroudeFrom) >=
      criteria.Value(Criterion::kUnstableFroudeTo)) {
    const CriterionRow& to = RowOf(Criterion::kUnstableFroudeTo);
    const CriterionRow& from = RowOf(Criterion::kUnstableFroudeFrom);
    if (!unstableTo) {  // only the start of the band was given
      const Limit& given = criteria.Of(Criterion::kUnstableFroudeFrom);
      return {std::nullopt,
              CriteriaFileError{file, given.origin.line, 1,
                                Quoted(from.table, from.key) + " deve ser menor que " +
                                    Quoted(to.table, to.key)}};
    }
    return Failed(file, *unstableTo,
                  Quoted(to.table, to.key) + " deve ser maior que " + Quoted(from.table, from.key));
  }
  return {criteria, std::nullopt};
}

CriteriaReading ReadCriteriaFile(const std::string& path, std::string* bytes) {
  const auto unreadable = [&path](int err) {
    return CriteriaReading{std::nullopt,
                           CriteriaFileError{path, 0, 0,
                                             "o arquivo de criterios nao pode ser lido (erro " +
                                                 std::to_string(err) + " do sistema)"}};
  };
  const WholeFile file = ReadWholeFile(path);
  if (!file.bytes) return unreadable(file.err == 0 ? EISDIR : file.err);  // not a file: EISDIR
  if (bytes != nullptr) *bytes = *file.bytes;
  return ParseCriteria(*file.bytes, path);
}

std::string CriteriaErrorLine(const CriteriaFileError& error) {
  // a fault of the whole file is at its start, so that every line names a place
  const int line = error.line > 0 ? error.line : 1;
  const int column = error.line > 0 ? error.column : 1;
  return "drenagem: " + error.file + ", linha " + std::to_string(line) + ", coluna " +
         std::to_string(column) + ": " + error.what + ".\n";
}

std::string CriterionValueText(const CriterionRow& row, const Limit& limit) {
  if (row.kind == CriterionKind::kRule) return limit.value != 0 ? "true" : "false";
  char text[1100];  // the longest fixed form of a double: 309 digits, or 1074 decimals
  const auto [end, failed] =
      std::to_chars(text, text + sizeof text, limit.value, std::chars_format::fixed);
  if (failed != std::errc()) return "nan";  // a limit is finite: never here
  std::string value(text, end);
  if (value.find('.') == std::string::npos) value += ".0";  // a TOML float, not an integer
  // toml++ reads no float longer than 128 characters: a limit whose plain digits run longer
  // (1e300, 5e-324) is written with an exponent, as short, and as exact.
  constexpr std::size_t kLongestPlainValue = 64;
  if (value.size() > kLongestPlainValue) {
    const auto [shortEnd, shortFailed] =
        std::to_chars(text, text + sizeof text, limit.value, std::chars_format::scientific);
    if (shortFailed == std::errc()) value.assign(text, shortEnd);
  }
  return value;
}

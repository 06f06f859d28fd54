// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/toml_fault.h"

#include <array>

namespace {

constexpr std::string_view kForm =
    " (cada linha e [tabela], chave = numero ou um comentario depois de #)";

// What toml++'s description says, and the same in the program's words; the first that the
// description holds is the one said.
struct FaultWords {
  std::string_view english;
  std::string_view words;
};
constexpr std::array<FaultWords, 8> kFaultWords{{
    {"cannot redefine", "a chave ou a tabela ja foi dada antes no arquivo"},
    {"cannot insert", "a chave ou a tabela ja foi dada antes no arquivo"},
    {"table header", "o nome da tabela deve vir entre [ e ] numa linha so, sem espacos"},
    {"expected '='", "falta o \"=\" entre a chave e o valor (chave = numero)"},
    {"expected a comment or whitespace",
     "depois do valor so pode vir um comentario, depois de # (a unidade e a da chave)"},
    {"could not determine value type", "o valor deve ser um numero, com ponto decimal"},
    {"expected value", "falta o valor depois do \"=\" (chave = numero)"},
    {"end-of-file", "o arquivo termina no meio de uma linha"},
}};

// The character at line and column (from 1, in characters) of text, or 0 if there is none.
char CharacterAt(std::string_view text, int line, int column) {
  std::size_t i = 0;
  for (int l = 1; l < line; ++l) {
    i = text.find('\n', i);
    if (i == std::string_view::npos) return 0;
    ++i;
  }
  for (int c = 1; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    if (c++ == column) return text[i];
  }
  return 0;
}

}  // namespace

std::string TomlFaultInWords(std::string_view description, std::string_view text, int line,
                             int column) {
  // a decimal comma, as a Portuguese spreadsheet would write it
  if (column > 1 && CharacterAt(text, line, column) == ',') {
    const char before = CharacterAt(text, line, column - 1);
    if (before >= '0' && before <= '9') {
      return "TOML mal formado: virgula num numero; no arquivo de criterios o decimal e o ponto "
             "(0.60)";
    }
  }
  for (const FaultWords& fault : kFaultWords) {
    if (description.find(fault.english) != std::string_view::npos) {
      return "TOML mal formado: " + std::string(fault.words);
    }
  }
  return "TOML mal formado: a linha nao tem a forma do arquivo de criterios" + std::string(kForm);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "checks/toml_fault.h"

#include <gtest/gtest.h>

#include "checks/criteria_file.h"

namespace {

// The mistakes an engineer makes in the criteria file, each said in Portuguese at the place
// toml++ found it (places counted by hand).
TEST(CriteriaFile, SyntaxFaultsAreSaidInTheProgramsWords) {
  const struct {
    const char* text;
    int line, column;
    // Compared whole, so rewording a message means changing it here too. The other rows rely on
    // phrases in toml++'s descriptions; if one stopped matching, the general message would appear
    // and its row would fail.
    const char* what;
  } cases[] = {
      {"[velocidade]\nminima = 0,6\n", 2, 11,
       "TOML mal formado: virgula num numero; no arquivo de criterios o decimal e o ponto (0.60)"},
      {"[velocidade\nminima = 0.6\n", 1, 12,
       "TOML mal formado: o nome da tabela deve vir entre [ e ] numa linha so, sem espacos"},
      {"[velocidade]\nminima 0.6\n", 2, 8,
       "TOML mal formado: falta o \"=\" entre a chave e o valor (chave = numero)"},
      {"[velocidade]\nminima = abc\n", 2, 10,
       "TOML mal formado: o valor deve ser um numero, com ponto decimal"},
      {"[velocidade]\nminima = \n", 2, 10,
       "TOML mal formado: falta o valor depois do \"=\" (chave = numero)"},
      {"[velocidade]\nminima = 0.6\nminima = 0.7\n", 3, 10,
       "TOML mal formado: a chave ou a tabela ja foi dada antes no arquivo"},
      {"[bacia]\narea_maxima = 80 ha\n", 2, 18,
       "TOML mal formado: depois do valor so pode vir um comentario, depois de # (a unidade e a "
       "da chave)"},
      {"= 3\n", 1, 1,
       "TOML mal formado: a linha nao tem a forma do arquivo de criterios (cada linha e [tabela], "
       "chave = numero ou um comentario depois de #)"},
  };
  for (const auto& c : cases) {
    // Names the input in a failure, since all cases share these assertions.
    SCOPED_TRACE(c.text);
    const CriteriaReading reading = ParseCriteria(c.text, "CRITERIOS.toml");
    // Stops the test before an empty error is dereferenced; the expectations after it can all
    // report for the same case.
    ASSERT_TRUE(reading.error);
    EXPECT_EQ(reading.error->line, c.line);
    EXPECT_EQ(reading.error->column, c.column);
    EXPECT_EQ(reading.error->what, c.what);
  }
}

}  // namespace

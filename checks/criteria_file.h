// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The criteria file: a TOML file whose keys override the default limits of the design checks.
//
//   [velocidade]  minima, maxima_galeria, maxima_vala (m/s)
//   [galeria]     enchimento_maximo (% of the diameter); secao_plena (true: automatic
//                 galleries sized flowing full)
//   [vala]        froude_critico, froude_instavel_de, froude_instavel_ate
//   [bacia]       area_maxima (ha)
//   [tempo]       minimo_no_sistema (true: the 5 minutes floor the system's time at each reach)
//   [revestimento] one key per lining code of conduit/ditch_linings.h (m/s)
//
//   kCriteriaFile       the file read from the working folder when no other is named
//   CriteriaFileError   what is wrong and where: file, line, column
//   CriteriaReading     the criteria, or the error
//   ReadCriteriaFile    reads and checks a file; ParseCriteria the same for a text
//   CriteriaErrorLine   the line the program writes on standard error
//   CriterionValueText  a limit's value as the file writes it, reading back exactly
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checks/design_criteria.h"

inline constexpr const char* kCriteriaFile = "CRITERIOS.toml";

struct CriteriaFileError {
  std::string file;
  int line = 0;  // 0: the file as a whole (it cannot be read)
  int column = 0;
  std::string what;  // in the program's words, without the location
};

struct CriteriaReading {
  std::optional<DesignCriteria> criteria;
  std::optional<CriteriaFileError> error;
};

// The defaults with every key of text applied; file names the text in the origins and errors.
CriteriaReading ParseCriteria(std::string_view text, const std::string& file);
// The same for the file at path (a file that cannot be read is an error of its own); bytes, when
// given, gets the file's bytes as they were read.
CriteriaReading ReadCriteriaFile(const std::string& path, std::string* bytes = nullptr);

// "drenagem: FILE, linha L, coluna C: WHAT.\n" (linha 1, coluna 1 for the file as a whole)
std::string CriteriaErrorLine(const CriteriaFileError& error);

// The value of row's criterion as a TOML value that ParseCriteria reads back as the very same
// value: a limit with the fewest decimals that give the real back, in plain digits ("0.6",
// "85.0"), or with an exponent where those run past 64 characters ("5e-324"); a rule true or
// false.
std::string CriterionValueText(const CriterionRow& row, const Limit& limit);

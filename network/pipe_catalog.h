// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The diameters an automatic gallery is chosen from: the nominal diameters of concrete
// storm-water pipe made in Brazil, or those of the file DIAMETROS.TXT in the working folder.
//
//   kPipeCatalogFile      the file's name
//   kStandardDiameters    the catalog without the file
//   LoadPipeCatalog       the file's diameters, or the standard ones when there is no file
//   ReadPipeCatalog       the diameters of a file's text
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kPipeCatalogFile = "DIAMETROS.TXT";

// Nominal diameters of concrete storm-water pipe, m.
inline constexpr double kStandardDiameters[] = {0.30, 0.40, 0.50, 0.60, 0.70, 0.80, 0.90,
                                                1.00, 1.10, 1.20, 1.50, 1.75, 2.00};

// Diameters in metres as plain numbers (a decimal point), separated by blanks, tabs or line
// ends, in any order: the catalog is sorted from the smallest. Raises a NetworkError naming the
// file, line and column of a malformed number (kBadValue) or one not above zero (kOutOfRange),
// and of a file without any (kBadValue).
std::vector<double> ReadPipeCatalog(const std::string& file, std::string_view text);

// The catalog of the working folder. A file that is there but cannot be read (a folder, no
// permission) is a NetworkError of kind kUnreadable. bytes, when given, gets the file's bytes as
// read, or nothing for the standard catalog.
std::vector<double> LoadPipeCatalog(std::optional<std::string>* bytes = nullptr);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/pipe_catalog.h"

#include <algorithm>
#include <iterator>

#include "base/number_text.h"
#include "base/text_excerpt.h"
#include "base/whole_file.h"
#include "conduit/reach_ranges.h"
#include "network/network_error.h"
#include "network/table_file.h"

// Turns a text of diameters into the catalog an automatic gallery is chosen from, or falls back on
// the built-in list. The loader reads the file whole and hands its text to the parser, which walks
// it once, keeping line and column in step with the index so that an error can point at the word.
// The first bad word ends the reading, so no partial catalog is returned.
std::vector<double> ReadPipeCatalog(const std::string& file, std::string_view text) {
  std::vector<double> diameters;
  TextPlace place{1, 1};
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // Where char is signed, a byte of 0x80 or more would be negative without the cast and pass for
    // a separator.
    if (static_cast<unsigned char>(c) <= ' ') {  // a separator, as in the other data files
      if (c == '\n') {
        ++place.line;
        place.column = 1;
      } else if (c != '\r') {
        ++place.column;
      }
      ++i;
      continue;
    }
    const std::size_t end = std::min(text.size(), text.find_first_of(" \t\r\n\f\v", i));
    const std::string_view word = text.substr(i, end - i);
    const std::optional<double> D = ParseReal(word);
    if (!D) {
      FailNetwork(NetworkFault::kBadValue, file, place,
                  "diametro invalido \"" + Excerpt(word) + "\" (em metros, com ponto decimal)");
    }
    if (!(*D > 0)) {
      FailNetwork(NetworkFault::kOutOfRange, file, place,
                  "o diametro deve ser maior que zero (" + Excerpt(word) + ")");
    }
    // The message guesses the unit from the size: a refused 600 is said to look like mm, a refused
    // 60 like cm.
    if (!ConduitDimensionIsPlausible(*D)) {
      FailNetwork(NetworkFault::kOutOfRange, file, place,
                  Excerpt(word) + (*D >= 100 ? " parece ser mm" : " parece ser cm") +
                      ": o diametro e em metros, no maximo " + FormatFixed(kWidestConduit, 0, 0) +
                      " m");
    }
    diameters.push_back(*D);
    place.column += static_cast<int>(word.size());
    i = end;
  }
  if (diameters.empty()) {
    FailNetwork(NetworkFault::kBadValue, file, {}, "nenhum diametro no arquivo");
  }
  std::sort(diameters.begin(), diameters.end());
  return diameters;
}

std::vector<double> LoadPipeCatalog(std::optional<std::string>* bytes) {
  // Only an absent file gives the standard diameters: an empty or malformed one raises its error
  // instead.
  if (!FileIsThere(kPipeCatalogFile)) {
    if (bytes != nullptr) bytes->reset();
    return {std::begin(kStandardDiameters), std::end(kStandardDiameters)};
  }
  const std::string text = ReadTableFile(kPipeCatalogFile);
  if (bytes != nullptr) *bytes = text;
  return ReadPipeCatalog(kPipeCatalogFile, text);
}

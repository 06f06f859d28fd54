// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that several sections of the record share.
//
//   SectionTitle       the heading line: number, kind, time
//   ConstantsTable     A, B, C and where they came from
//   AnswersAndStart    the answers as a fenced block and abc as the calculation found it
//   FileBlock          a file's bytes as a fenced block, read back exactly
//   CrossSectionName   a reach's kind of section in words: "galeria circular", ...
//   FormulaName        the entry time's formula in words
//   ReasonOfFormula    why the formula was chosen, with the values and the bound that decided
#pragma once

#include <string>
#include <string_view>

#include "catchment/catchment_calculation.h"
#include "conduit/reach_trial.h"
#include "rainfall/rainfall_constants.h"
#include "record/sections.h"

std::string SectionTitle(const SectionFrame& frame, std::string_view kind);
std::string ConstantsTable(const ChosenConstants& chosen, const SectionFrame& frame);
std::string AnswersAndStart(const SectionFrame& frame);
// The lines of bytes as a fenced block, and kNoFinalLineEnd under it when the last has no end.
std::string FileBlock(const std::string& bytes);
std::string CrossSectionName(SectionKind section);
std::string FormulaName(EntryTimeFormula formula);
std::string ReasonOfFormula(const CatchmentData& data);

// The note under abc's block when its last line has no line end.
inline constexpr std::string_view kNoFinalLineEnd = "(o arquivo não termina com fim de linha)";
inline constexpr std::string_view kAnswersHeading = "### Respostas";
inline constexpr std::string_view kAbcHeading = "### `abc` no início do cálculo";
inline constexpr std::string_view kNoAbc = "`abc` não existia no início do cálculo.";

// The catalog of diameters a network's automatic galleries were chosen from.
inline constexpr std::string_view kCatalogHeading = "### Catálogo de diâmetros das galerias";
inline constexpr std::string_view kStandardCatalog =
    "Catálogo padrão do programa (tubos de concreto para águas pluviais): não havia "
    "`DIAMETROS.TXT` na pasta de trabalho.";
inline constexpr std::string_view kCatalogFileStart =
    "Arquivo `DIAMETROS.TXT` da pasta de trabalho";

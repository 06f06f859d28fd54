// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The parts that several sections of the record share.
//
//   SectionTitle       the heading line: number, kind, time
//   ConstantsTable     A, B, C and where they came from
//   AnswersAndStart    the answers as a fenced block and abc as the calculation found it
//   CrossSectionName   a reach's kind of section in words: "galeria circular", ...
#pragma once

#include <string>
#include <string_view>

#include "conduit/reach_trial.h"
#include "rainfall/rainfall_constants.h"
#include "record/sections.h"

std::string SectionTitle(const SectionFrame& frame, std::string_view kind);
std::string ConstantsTable(const ChosenConstants& chosen, const SectionFrame& frame);
std::string AnswersAndStart(const SectionFrame& frame);
std::string CrossSectionName(SectionKind section);

// The note under abc's block when its last line has no line end.
inline constexpr std::string_view kNoFinalLineEnd = "(o arquivo não termina com fim de linha)";
inline constexpr std::string_view kAnswersHeading = "### Respostas";
inline constexpr std::string_view kAbcHeading = "### `abc` no início do cálculo";
inline constexpr std::string_view kNoAbc = "`abc` não existia no início do cálculo.";

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a network table: the names its header gives them (any order, any case) and
// the names of the columns the sized network adds.
//
//   InputColumn      the columns read, in the order the sized table writes them back
//   kInputColumns    their header names (the last ones may be left out)
//   kOutputColumns   the names of the columns the sizing adds
#pragma once

#include <array>
#include <string_view>

enum class InputColumn {
  kTrecho,          // the reach's name
  kJusante,         // the reach it flows into; empty at an outlet
  kArea,            // catchment area, m2
  kC,               // runoff coefficient
  kDistancia,       // length of the runoff path D, m
  kDeclividadePct,  // its slope S, %
  kDesnivel,        // largest difference of level along it H, m (California)
  kComprimento,     // length of the reach L, m
  kN,               // Manning's n
  kSistema,         // G, R or T
  kDeclividadeMm,   // slope of the reach, m/m
  kDimensao,        // gallery diameter or ditch base, m; empty: the gallery is chosen
  // The columns a table may leave out (written back only when it has them):
  kRevestimento,  // a ditch's lining, a code of conduit/ditch_linings.h; empty: none named
  kTalude,        // a trapezoid's side slope, horizontal per vertical; empty: the screens' walls
};

inline constexpr int kInputColumnCount = 14;
// The columns before kRevestimento must be in the header.
inline constexpr int kRequiredColumnCount = static_cast<int>(InputColumn::kRevestimento);

inline constexpr std::array<std::string_view, kInputColumnCount> kInputColumns = {
    "trecho",          "jusante",    "area_m2",       "c",     "distancia_m",
    "declividade_pct", "desnivel_m", "comprimento_m", "n",     "sistema",
    "declividade_m_m", "dimensao_m", "revestimento",  "talude"};

inline constexpr std::array<std::string_view, 16> kOutputColumns = {
    "vazao_bacia_l_s",            // the catchment's flow Qls (empty without one)
    "intensidade_bacia_mm_h",     // its intensity i
    "tempo_entrada_min",          // its entry time Ti, after the 5-minute floor
    "contribuicao_critica",       // "bacia" or the name of the upstream reach with the largest time
    "tempo_montante_min",         // Ti at the upstream end of the reach (the design's time)
    "intensidade_montante_mm_h",  // the intensity of the critical contribution
    "vazao_projeto_m3_s",         // the adjusted flow Q
    "dimensao_adotada_m",         // the diameter or the base sized
    "velocidade_m_s",             // V
    "lamina_m",                   // water depth h
    "enchimento_pct",             // gallery: h / D in %
    "altura_vala_m",              // ditch: Htotal for a fill of at most 90 %
    "te_min",                     // flow time along the reach Te
    "tc_min",                     // concentration time at the downstream end (the system's)
    "intensidade_jusante_mm_h",   // intensity for tc
    "verificacoes",               // the design checks the reach fails, blank-separated
};

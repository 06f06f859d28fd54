// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The linings of a ditch: the rows of the screen of maximum admissible velocities (unlined
// channels in soil with vegetation, then lined channels), each with a short code that a
// network table names it by and the range of velocities its row gives. The screen's rows are
// these texts.
//
//   DitchLining        code, the row of the screen, the lowest and highest admissible velocity
//   kDitchLinings      the fifteen rows, in the order of the screen
//   LiningOfCode       the index of the lining a code names
#pragma once

#include <optional>
#include <string_view>

struct DitchLining {
  std::string_view code;  // lowercase ASCII, as a network table and the criteria file name it
  std::string_view row;   // the screen's row, as written
  double lowest = 0;      // m/s: the lower end of the row's range (its value when it gives one)
  double highest = 0;     // m/s: the upper end (the same value when it gives one)
};

inline constexpr int kDitchLiningCount = 15;

inline constexpr DitchLining kDitchLinings[kDitchLiningCount] = {
    // unlined channels, soils with vegetation
    {"grama_media_resistente",
     "Solo resistente a erosao, medianamente coberto de grama ...    1.2  -  1.5", 1.2, 1.5},
    {"grama_media_erosivel",
     "Solo erosivel medianamente coberto de grama ...............    0.9  -  1.2", 0.9, 1.2},
    {"grama_densa_resistente",
     "Solo resistente a erosao, densamente coberto de grama .....    1.8  -  2.4", 1.8, 2.4},
    {"grama_densa_erosivel",
     "Solo erosivel densamente coberto de grama .................    1.5  -  1.8", 1.5, 1.8},
    {"fundo_limpo_capim",
     "Fundo limpo, com moitas de capim nas laterais .............    1.2  -  1.5", 1.2, 1.5},
    {"relva_densa", "Relva densa ...............................................    1.2  -  1.5",
     1.2, 1.5},
    // lined channels
    {"concreto", "Concreto ..................................................    6.0", 6.0, 6.0},
    {"concreto_pedra_argamassa",
     "Fundo de concreto e paredes de pedra revestida de argamassa    5.4  -  6.0", 5.4, 6.0},
    {"concreto_ciclopico",
     "Concreto ciclopico ........................................    5.1  -  5.7", 5.1, 5.7},
    {"pedra_argamassada", "Alvenaria de pedra argamassada ............................    4.5", 4.5,
     4.5},
    {"pedregulho_concreto", "Fundo pedregulhoso e paredes de concreto ..................    3.0",
     3.0, 3.0},
    {"pedregulho_ciclopico",
     "Fundo pedregulhoso e paredes de concreto ciclopico ........    2.4  -  3.0", 2.4, 3.0},
    {"pedra_seca", "Alvenaria de pedra seca ...................................    2.4  -  3.0",
     2.4, 3.0},
    {"tijolos", "Tijolos ...................................................    3.0", 3.0, 3.0},
    {"asfalto", "Asfalto ...................................................    2.4  -  3.0", 2.4,
     3.0},
};

// The first kUnlinedDitchLinings rows are channels in soil, without a lining.
inline constexpr int kUnlinedDitchLinings = 6;

// Nothing for a code that names no lining (the code as written: lowercase).
std::optional<int> LiningOfCode(std::string_view code);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/manning_table.h"

namespace {

// Drawn three times: above and below the column heading on the first page, and once more to close
// the table after the last row of the second.
const char* const kRuleOfStars =
    "*****************************************************************************";

// Each row is finished text: name and dots fill 65 characters, then two spaces and the
// coefficient, so a new or reworded row needs its dots recounted to keep the column straight. The
// numbers are display only; nothing here parses them or hands one back.
const char* const kFirstPageRows[] = {
    "Canais de terra resistentes a erosao, medianamente gramados......  0.050     ",
    "Canais de terra erosivel, medianamente cobertos de grama.........  0.030     ",
    "Canais de terra resistente a erosao, densamente gramados.........  0.070     ",
    "Canais de terra erosivel, densamente cobertos de grama...........  0.040     ",
    "Canais de terra com fundo limpo, com moitas de capim laterais....  0.050     ",
    "Canais de terra cobertos por relva densa.........................  0.100     ",
    "Canais de terra em boas condicoes................................  0.025     ",
    "Canais de terra com plantas aquaticas............................  0.030     ",
    "Canais irregulares e mal conservados.............................  0.035     ",
    "Alvenaria de pedras brutas.......................................  0.020     ",
    "Alvenaria de pedras retangulares.................................  0.017     ",
    "Alvenaria de tijolos, sem revestimento...........................  0.013     ",
    "Alvenaria de tijolos, revestida..................................  0.012     ",
};

// Same column layout as the first page, which matters because the heading is not repeated above
// these rows. For example, "Tubos de concreto" has 17 characters and so takes 48 dots before its
// 0.013.
const char* const kSecondPageRows[] = {
    "Canais de concreto, acabamento ordinario.........................  0.014     ",
    "Canais de concreto, com revestimento liso........................  0.012     ",
    "Canais com revestimento muito liso...............................  0.010     ",
    "Condutores de madeira aparelhada.................................  0.011     ",
    "Manilhas ceramicas...............................................  0.013     ",
    "Tubos de aco soldado.............................................  0.011     ",
    "Tubos de concreto................................................  0.013     ",
    "Tubos de ferro fundido...........................................  0.012     ",
};

}  // namespace

void ShowManningTable(Console& console) {
  WriteLine(console, "          Escolha o coeficiente de rugosidade de Manning (n):");
  WriteLine(console, kRuleOfStars);
  WriteLine(console,
            "                    NATUREZA DAS PAREDES                       VALORES DE n  ");
  WriteLine(console, kRuleOfStars);
  // The loop takes its length from the array, so a row added there is printed without a count to
  // update, but it makes the page before the pause one line longer.
  for (const char* row : kFirstPageRows) WriteLine(console, row);
  WriteEmptyLines(console, 3);
  WriteText(console, "Tecle ENTER para continuar...");
  // The wait must come before the clear, or the first page would vanish before it could be read.
  WaitForEnter(console);
  ClearScreen(console);
  for (const char* row : kSecondPageRows) WriteLine(console, row);
  WriteLine(console, kRuleOfStars);
  EndLine(console);
}

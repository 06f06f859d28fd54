// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/velocity_tables.h"

namespace {

// First screen: maximum admissible velocities (24 lines; the wait takes the 25th).
const char* const kMaximumVelocityRows[] = {
    "                     VELOCIDADES MAXIMAS ADMISSIVEIS",
    "",
    "             - Canais sem revestimento, solos com vegetacao -",
    "                    TIPO DE SOLO                            Vel. max. (m/s)",
    "Solo resistente a erosao, medianamente coberto de grama ...    1.2  -  1.5",
    "Solo erosivel medianamente coberto de grama ...............    0.9  -  1.2",
    "Solo resistente a erosao, densamente coberto de grama .....    1.8  -  2.4",
    "Solo erosivel densamente coberto de grama .................    1.5  -  1.8",
    "Fundo limpo, com moitas de capim nas laterais .............    1.2  -  1.5",
    "Relva densa ...............................................    1.2  -  1.5",
    "",
    "                         - Canais revestidos -",
    "                TIPO DE REVESTIMENTO                        Vel. max. (m/s)",
    "Concreto ..................................................    6.0",
    "Fundo de concreto e paredes de pedra revestida de argamassa    5.4  -  6.0",
    "Concreto ciclopico ........................................    5.1  -  5.7",
    "Alvenaria de pedra argamassada ............................    4.5",
    "Fundo pedregulhoso e paredes de concreto ..................    3.0",
    "Fundo pedregulhoso e paredes de concreto ciclopico ........    2.4  -  3.0",
    "Alvenaria de pedra seca ...................................    2.4  -  3.0",
    "Tijolos ...................................................    3.0",
    "Asfalto ...................................................    2.4  -  3.0",
    "",
    "Tecle ENTER para continuar...",
};

// Second screen: minimum permissible velocities.
const char* const kMinimumVelocityRows[] = {
    "",
    "",
    "                     VELOCIDADES MINIMAS PERMISSIVEIS",
    "",
    "           Solidos em suspensao na agua                     Vel. min. (m/s)",
    "                     ARGILA                                        0.18",
    "                   AREIA FINA                                      0.16",
    "                  AREIA GROSSA                                     0.21",
    "                 CASCALHO FINO                                     0.32",
    "                    CASCALHO                                       0.65",
    "",
    "",
    "",
    "Tecle ENTER para continuar...",
};

// Rows is deduced as an array type with its length, so one function serves both tables without a
// count or an end marker. The ENTER prompt must be the last row of the table itself, as none is
// added here.
template <typename Rows>
void ShowScreen(Console& console, const Rows& rows) {
  // The first table fills 24 lines and the wait takes one more, so text left above it would push
  // its heading off a 25-line screen.
  ClearScreen(console);
  for (const char* row : rows) WriteLine(console, row);
  // Without this wait the next clear would wipe the table before it could be read.
  WaitForEnter(console);
}

}  // namespace

// Nothing is cleared after the second wait, so a caller with more to write must clear the screen
// first, as ShowTrialVelocity does.
void ShowVelocityTables(Console& console) {
  ShowScreen(console, kMaximumVelocityRows);
  ShowScreen(console, kMinimumVelocityRows);
}

// Takes three ENTERs in all, one for the invitation and one for each table. The tables cannot be
// skipped, so scripted input for a settled trial needs three lines here before the answers to the
// closing questions.
void ShowTrialVelocity(Console& console, std::string_view label, double Vm) {
  // The unit follows the number with no space of its own: label "V = " and Vm 1.5 give "V =
  // 1.500000m/s", the second space being padding to width 9.
  WriteValueLine(console, label, Vm, 9, 6, "m/s");
  // The value's line is already ended, so this leaves an empty line above the invitation.
  EndLine(console);
  WriteLine(console, "Para consultar tabela de velocidades admissiveis, tecle ENTER...");
  // Holds the velocity on screen, since the first table starts by clearing it.
  WaitForEnter(console);
  ShowVelocityTables(console);
  // Removes the second table, so that the trial's values start at the top of an empty screen.
  ClearScreen(console);
}

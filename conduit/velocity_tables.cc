// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/velocity_tables.h"

#include "conduit/ditch_linings.h"

namespace {

// First screen: maximum admissible velocities (24 lines; the wait takes the 25th), the rows of
// the linings among them.
constexpr std::string_view kMaximumVelocityRows[] = {
    "                     VELOCIDADES MAXIMAS ADMISSIVEIS",
    "",
    "             - Canais sem revestimento, solos com vegetacao -",
    "                    TIPO DE SOLO                            Vel. max. (m/s)",
    kDitchLinings[0].row,
    kDitchLinings[1].row,
    kDitchLinings[2].row,
    kDitchLinings[3].row,
    kDitchLinings[4].row,
    kDitchLinings[5].row,
    "",
    "                         - Canais revestidos -",
    "                TIPO DE REVESTIMENTO                        Vel. max. (m/s)",
    kDitchLinings[6].row,
    kDitchLinings[7].row,
    kDitchLinings[8].row,
    kDitchLinings[9].row,
    kDitchLinings[10].row,
    kDitchLinings[11].row,
    kDitchLinings[12].row,
    kDitchLinings[13].row,
    kDitchLinings[14].row,
    "",
    "Tecle ENTER para continuar...",
};

// Second screen: minimum permissible velocities.
constexpr std::string_view kMinimumVelocityRows[] = {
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

// Both row arrays pass through here as references to arrays, so the loop takes its bounds from the
// type: 24 rows for the maximum velocities, 14 for the minimum ones. Neither table needs a count
// or an end marker.
template <typename Rows>
void ShowScreen(Console& console, const Rows& rows) {
  ClearScreen(console);
  for (const std::string_view row : rows) WriteLine(console, row);
  // The prompt the user answers here is the last row of each table, so a table passed to this
  // function must end with its own prompt. Nothing is cleared after the wait, which leaves the
  // rows on the screen for the caller to deal with.
  WaitForEnter(console);
}

}  // namespace

void ShowVelocityTables(Console& console) {
  ShowScreen(console, kMaximumVelocityRows);
  // The clear at the start of this call is what removes the first table, once its ENTER has been
  // given.
  ShowScreen(console, kMinimumVelocityRows);
}

// Vm is only displayed: it is not compared with the limits in the tables, and no result goes back
// to the caller, so judging the velocity is left to the user.
void ShowTrialVelocity(Console& console, std::string_view label, double Vm) {
  WriteValueLine(console, label, Vm, 9, 6, "m/s");
  EndLine(console);
  WriteLine(console, "Para consultar tabela de velocidades admissiveis, tecle ENTER...");
  // This wait must come before the tables, whose first step clears the screen and would wipe out
  // Vm before it could be read. With the one after each table, a call takes three ENTERs in all.
  WaitForEnter(console);
  ShowVelocityTables(console);
  ClearScreen(console);
}

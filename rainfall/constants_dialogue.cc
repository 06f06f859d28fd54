// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/constants_dialogue.h"

std::optional<ChosenConstants> ChooseRainfallConstants(Console& console, bool spacing) {
  ClearScreen(console);
  if (spacing) EndLine(console);
  WriteText(console, "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ");
  const char choice = ReadOneCharacter(console);
  RainfallConstants constants;
  if (choice == '1') {
    ClearScreen(console);
    if (spacing) EndLine(console);
    WriteText(console, "Valor de A = ");
    constants.A = ReadRealNumber(console);
    WriteText(console, "Valor de B = ");
    constants.B = ReadRealNumber(console);
    WriteText(console, "Valor de C = ");
    constants.C = ReadRealNumber(console);
    StoreRainfallConstants(constants);
    return ChosenConstants{constants, ConstantsSource::kTyped};
  }
  if (choice == '2') {
    ClearScreen(console);
    constants = LoadRainfallConstants();
    WriteValueLine(console, "A = ", constants.A, 9, 4, "");
    WriteValueLine(console, "B = ", constants.B, 9, 4, "");
    WriteValueLine(console, "C = ", constants.C, 9, 4, "");
    return ChosenConstants{constants, ConstantsSource::kStored};
  }
  return std::nullopt;
}

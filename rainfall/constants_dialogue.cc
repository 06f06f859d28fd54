// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/constants_dialogue.h"

#include <string>

#include "base/dialogue_input.h"

namespace {

// A typed A that the file would hold as 0.0000, which a later keeping of it would refuse.
constexpr const char* kAStoredAsZero =
    "Valor invalido: A seria gravado como 0.0000 no arquivo abc (4 decimais).";

// A constants file without all three values: its values are not used.
constexpr const char* kAnswerOneToStore =
    "Entre com A, B e C de novo (resposta 1) para grava-lo inteiro.";
constexpr const char* kBackToMenu = "Tecle ENTER para voltar ao menu...";

bool FileKeepsItAboveZeroIfItIs(double A) { return !(A > 0) || StoredFormOf(A) > 0; }

// What the file lacks: the values missing, or else C, which the end of the file may have cut.
const char* MissingValues(const StoredConstants& stored) {
  switch (stored.valuesRead) {
    case 3: return "o valor de C pode estar cortado";
    case 2: return "falta o valor de C";
    case 1: return "faltam os valores de B e C";
    default: return "faltam os valores de A, B e C";
  }
}

// Says that the file lacks values and how to mend it, and waits for ENTER.
void RefuseDamagedFile(Console& console, const StoredConstants& stored) {
  WriteLine(console, std::string("O arquivo ") + kConstantsFile +
                         " esta incompleto: " + MissingValues(stored) + ".");
  WriteLine(console, kAnswerOneToStore);
  EndLine(console);
  WriteText(console, kBackToMenu);
  WaitForEnter(console);
}

}  // namespace

std::optional<ChosenConstants> ChooseRainfallConstants(Console& console, bool spacing) {
  ClearScreen(console);
  if (spacing) EndLine(console);
  WriteText(console, "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ");
  const char choice = ReadOneCharacter(console);
  RainfallConstants constants;
  if (choice == '1') {
    ClearScreen(console);
    if (spacing) EndLine(console);
    constants.A =
        ReadAcceptedReal(console, "Valor de A = ", kAStoredAsZero, FileKeepsItAboveZeroIfItIs);
    WriteText(console, "Valor de B = ");
    constants.B = ReadRealNumber(console);
    WriteText(console, "Valor de C = ");
    constants.C = ReadRealNumber(console);
    StoreRainfallConstants(constants);
    return ChosenConstants{constants, ConstantsSource::kTyped};
  }
  if (choice == '2') {
    ClearScreen(console);
    const StoredConstants stored = LoadRainfallConstants();
    if (!stored.IsWhole()) {
      RefuseDamagedFile(console, stored);
      return std::nullopt;
    }
    constants = stored.constants;
    WriteValueLine(console, "A = ", constants.A, 9, 4, "");
    WriteValueLine(console, "B = ", constants.B, 9, 4, "");
    WriteValueLine(console, "C = ", constants.C, 9, 4, "");
    return ChosenConstants{constants, ConstantsSource::kStored};
  }
  return std::nullopt;
}

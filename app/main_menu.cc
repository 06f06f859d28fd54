// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_menu.h"

#include <cstdint>
#include <string>

#include "catchment/catchment_flow.h"
#include "conduit/reach_sizing.h"
#include "rainfall/rainfall_derivation.h"

namespace {

// Rows 1 to 24 of the menu screen; row 25 is the prompt.
const char* const kMenuRows[] = {
    "",
    "****************************************************************************",
    "                               MENU DE OPCOES",
    "****************************************************************************",
    "",
    "1. OBTENCAO DA EQUACAO DAS CHUVAS",
    "   Dados de entrada: - valores de precipitacao fornecidos pela SERK",
    "                     - classe da cidade, funcao da latitude e longitude",
    "   Saida: parametros A, B e C da equacao das chuvas",
    "",
    "2. CALCULO DE UMA BACIA",
    "   Dados de entrada: parametros A,B e C da eq. das chuvas (opcional)",
    "   Saida: vazao da bacia (q), intensidade da chuva (i), tempo de entrada (ti)",
    "",
    "3. DIMENSIONAMENTO DE UM CONDUTO LIVRE",
    "   Dados de entrada: - parametros A, B e C da eq. das chuvas (opcional)",
    "                     - vazao (q), tempo de entrada (ti) e tipo de sistema:",
    "                       Galeria Circular, Vala Trapezoidal ou Retangular",
    "   Saida: dimensoes do sistema, velocidade, tempo de escoamento (te), tempo",
    "          de concentracao (tc), intensidade da chuva (i) no fim do trecho",
    "",
    "4. SAIDA DO MENU",
    "",
    "",
};
// Written without a line end, so the cursor stays after it on row 25 while the answer is typed.
const char* const kMenuPrompt = "                               OPCAO: ";

}  // namespace

// No path returns: the loop is left only by an exception, such as the ProgramStop of option 4 or
// of the input ending during a read.
void RunMainMenu(Console& console, CalculationLog& log) {
  for (;;) {
    ClearScreen(console);
    for (const char* row : kMenuRows) WriteLine(console, row);
    WriteText(console, kMenuPrompt);
    // Only the low 16 bits of the number are kept, so 65537 chooses option 1 and 65540 option 4.
    const auto option = static_cast<std::int16_t>(ReadIntegerNumber(console));
    // Logged before the switch, so the log has the option ahead of the calculation's own answers,
    // and also hears of option 4 and of numbers not on the menu.
    log.CalculationChosen(option);
    switch (option) {
      case 1: DeriveRainfallEquation(console, log); break;
      case 2: ComputeCatchmentFlow(console, log); break;
      case 3: SizeConduit(console, log); break;
      // StopProgram throws, so control does not fall into default.
      case 4: ClearScreen(console); StopProgram(kExitNormal, "");
      // Any other number just draws the menu again, with no message.
      default: break;
    }
  }
}

// The local log outlives every use of it, since the call below ends only by an exception.
void RunMainMenu(Console& console) {
  CalculationLog nothing;
  RunMainMenu(console, nothing);
}

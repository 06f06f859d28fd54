// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 2 as a user meets it: the constants, one catchment after another, the results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

// Menu choice 2, then new constants A = 60, B = -0.8, C = 0.2. Every figure of the results
// screens below is a worked example of option 2 with these constants (the first, D 200, S 1,
// C 0.9, area 50000, is the README session) unless said otherwise.
const std::string kTypedConstants = MenuChoice(Option::kCatchment) + "1\n60\n-0.8\n0.2\n";

// Doubles as the search text for the page that holds the distance question, so it must match the
// program's output to the last space. A refused distance brings back both lines of it on the same
// page.
const std::string kDistancePrompt =
    "    Entre com a distancia D, em METROS, que vai do ponto mais\n"
    "remoto da bacia ate a entrada no sistema de drenagem: ";
const std::string kSlopePrompt = "    Entre com a declividade S do trecho (em %): ";
// The table and the question share one page. After a refused C only the last line, "Valor de C: ",
// is asked again, so the refusal cases add that line by hand instead of repeating this constant.
const std::string kCoefficientScreen =
    "    Escolha o valor do COEFICIENTE DE DEFLUVIO (C): \n"
    "\n"
    "************************************************************\n"
    "      NATUREZA DA SUPERFICIE               VALORES DE C     \n"
    "************************************************************\n"
    "Telhados impermeaveis.....................  0.75 - 0.95     \n"
    "Pavimentos de asfalto.....................  0.80 - 0.95     \n"
    "Pavimentos de concreto....................  0.70 - 0.90     \n"
    "Revestimentos de macadame ou pedregulho...  0.35 - 0.70     \n"
    "Solos densos, impermeaveis................  0.40 - 0.65     \n"
    "Solos impermeaveis, gramados..............  0.30 - 0.55     \n"
    "Solos ligeiramente permeaveis.............  0.15 - 0.40     \n"
    "Solos ligeiramente permeaveis, gramados...  0.10 - 0.30     \n"
    "Solos pouco permeaveis....................  0.05 - 0.20     \n"
    "Solos pouco permeaveis, gramados..........  0.00 - 0.10     \n"
    "************************************************************\n"
    "\n"
    "Valor de C: ";
// Ends with four blank lines and no prompt, because what follows differs: the area prompt when an
// intensity can be computed, or a message when it cannot.
const std::string kFaaHeading =
    "Neste caso, o tempo de entrada (Ti) eh obtido com a formula da FAA:\n"
    "\n"
    "         Ti = 1.8*(1.1 - C)*SQRT(3.281*D)/(S)^(1/3)\n"
    "\n\n\n\n";
// L in the formula is in kilometres while D is typed in metres: D = 1000 gives L = 1, and with H =
// 10 the time is 57 * (1 / 10)^0.385 = 23.490 min.
const std::string kCaliforniaHeading =
    "Neste caso, o tempo de entrada (Ti) eh obtido com a formula do CALIFORNIA\n"
    "HIGHWAY AND PUBLIC WORKS:\n"
    "\n"
    "               Ti = 57*((L^3/H)^0.385)\n"
    "\n\n\n\n";
// Expected with the California formula alone, since the FAA one does not use H. It comes before
// the area prompt on the same page.
const std::string kLevelPrompt = "Entre com o desnivel maximo (H), em METROS: ";
const std::string kAreaPrompt = "Entre com o valor da area da bacia, em M2: ";
// Follows a result line that has already ended, so its five line ends are five blank rows. The
// tests also use it to find the result page and the page after it.
const std::string kQuestion = "\n\n\n\n\nDeseja calcular outra bacia (S/N) ? ";
// Here the leading line end leaves one blank row below a message. The line typed at this pause is
// read and its text ignored.
const std::string kBackToMenu = "\nTecle ENTER para voltar ao menu...";

// Q carries both flows and the unit of the first, as in "1722.482 l/s  ou  Q =    1.722"; only the
// closing m3/s is added here. The figures are text, not numbers, so that their leading spaces,
// which pad them to eight characters, are compared too.
std::string ResultScreen(const std::string& Q, const std::string& I, const std::string& Ti) {
  return "VAZAO da bacia: Q = " + Q + " m3/s\n\nINTENSIDADE da chuva: I = " + I +
         " mm/h\n\nTEMPO DE ENTRADA no sistema de drenagem: Ti = " + Ti + " min\n" + kQuestion;
}

// By hand: Ti = 1.8 * (1.1 - 0.9) * sqrt(3.281 * 200) / 1 = 9.222 min, i = 60 * (9.222 / 60 +
// 0.2)^-0.8 = 137.80 mm/h, and Q = 0.9 * i * 50000 / 3600 = 1722.48 l/s. Distance and slope are
// asked on one page, so both are known before the formula is chosen.
TEST(CatchmentFlow, FaaCatchmentScreensInFull) {
  ScratchFolder folder;
  const ProgramRun run = RunProgram(kTypedConstants + "200\n1\n0.9\n50000\nN\n" + Quit(), folder);
  EXPECT_EQ(run.status, 0);
  // Every screen of option 2, in order, up to the menu again.
  EXPECT_TRUE(
      SamePages(OptionPages(run.Pages(), "2"),
                {"Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? 1\n",
                 "Valor de A = 60\nValor de B = -0.8\nValor de C = 0.2\n\n\n" + kDistancePrompt +
                     "200\n\n\n" + kSlopePrompt + "1\n",
                 kCoefficientScreen + "0.9\n", kFaaHeading + kAreaPrompt + "50000\n",
                 ResultScreen("1722.482 l/s  ou  Q =    1.722", " 137.799", "   9.222") + "N\n"}));
  // The typed constants are also saved, one to a line, nine characters wide with four decimals and
  // ended by CR LF. The test of the kept constants starts from this same text, so a change of
  // format has to be made in both.
  EXPECT_EQ(folder.Read("abc"), "  60.0000\r\n  -0.8000\r\n   0.2000\r\n");
}

// D = 1000 and S = 3 both lie outside the FAA range. H is an extra answer between C and the area;
// leaving it out would make the area be read as H and shift every later answer by one.
TEST(CatchmentFlow, CaliforniaCatchmentAsksForTheLevelDifference) {
  ScratchFolder folder;
  const ProgramRun run =
      RunProgram(kTypedConstants + "1000\n3\n0.5\n10\n200000\nn\n" + Quit(), folder);
  EXPECT_EQ(run.status, 0);
  const Pages pages = run.Pages();
  EXPECT_EQ(PageWith(pages, kCaliforniaHeading),
            kCaliforniaHeading + kLevelPrompt + "10\n" + kAreaPrompt + "200000\n");
  // With Ti = 23.490 min the intensity is 91.325 mm/h, and Q = 0.5 * 91.325 * 200000 / 3600 =
  // 2536.8 l/s.
  EXPECT_EQ(PageWith(pages, "VAZAO da bacia"),
            ResultScreen("2536.818 l/s  ou  Q =    2.537", "  91.325", "  23.490") + "n\n");
}

// The FAA formula holds up to and including D = 245 and S = 2.5. The cases just past a bound cross
// one at a time, D = 245.01 with S = 1 and S = 2.6 with D = 100, so each bound is shown to decide
// alone. For the floor, D = 10, S = 2, C = 0.9 gives 1.64 min by the formula, which is raised to
// 5.
TEST(CatchmentFlow, WorkedCasesFormulaBoundsAndFloor) {
  struct Case {
    const char* name;
    std::string answers;  // D, S, C, [H], area
    bool california;
    std::string result;
  };
  // Worked examples: the FAA floor, D = 245 and S = 0.5, the California floor (its m3/s by hand,
  // Qls / 1000). The examples give only the formula chosen at D = 245.01 and at S = 2.5; these
  // results and those of D = 0 and C = 1 were checked by an independent computation, the
  // formulas written plainly in python3 with mpmath at 40 digits (Ti floored at 5 min,
  // i = 60 (Ti / 60 + 0.2)^-0.8 as a power, Q = C i area / 3600 in l/s).
  const Case cases[] = {
      {"FAA floor", "10\n2\n0.9\n1000\n", false,
       ResultScreen("  41.139 l/s  ou  Q =    0.041", " 164.556", "   5.000")},
      {"D = 245 and S = 0.5 are FAA", "245\n0.5\n0.7\n10000\n", false,
       ResultScreen(" 169.128 l/s  ou  Q =    0.169", "  86.980", "  25.719")},
      {"California floor, S = 2.6", "100\n2.6\n0.3\n5\n20000\n", true,
       ResultScreen(" 274.260 l/s  ou  Q =    0.274", " 164.556", "   5.000")},
      {"D = 245.01 is California", "245.01\n1\n0.9\n1\n1000\n", true,
       ResultScreen("  32.046 l/s  ou  Q =    0.032", " 128.183", "  11.230")},
      {"S = 2.5 is FAA", "100\n2.5\n0.9\n1000\n", false,
       ResultScreen("  41.139 l/s  ou  Q =    0.041", " 164.556", "   5.000")},
      {"D = 0 is FAA", "0\n1\n0.5\n10000\n", false,
       ResultScreen(" 228.550 l/s  ou  Q =    0.229", " 164.556", "   5.000")},
      {"C = 1 is taken", "200\n1\n1\n10000\n", false,
       ResultScreen(" 457.099 l/s  ou  Q =    0.457", " 164.556", "   5.000")},
  };
  for (const Case& c : cases) {
    // A new folder for each case keeps the constants saved by one run away from the next.
    ScratchFolder folder;
    const ProgramRun run = RunProgram(kTypedConstants + c.answers + "N\n" + Quit(), folder);
    // Status 0 also shows that the answers met the prompts: had the program asked for more than
    // the case supplies, the end of the input would have stopped it with 99.
    EXPECT_EQ(run.status, 0) << c.name;
    const Pages pages = run.Pages();
    // Both headings begin with these words, so the page is found whichever formula was chosen, and
    // a wrong choice shows up in the comparison below with the page's text.
    const std::string formula = PageWith(pages, "Neste caso, o tempo de entrada (Ti)");
    // The prompt after the heading is part of the check: H must be asked with the California
    // formula and skipped with the FAA one. The typed answers follow it, hence only the start is
    // compared.
    EXPECT_TRUE(formula.starts_with(c.california ? kCaliforniaHeading + kLevelPrompt
                                                 : kFaaHeading + kAreaPrompt))
        << c.name << "\n"
        << formula;
    EXPECT_EQ(PageWith(pages, "VAZAO da bacia"), c.result + "N\n") << c.name;
  }
}

// Answer 2 to the constants question takes A, B and C from the file abc, so no values are typed
// for them. The results must equal those of the typed constants.
TEST(CatchmentFlow, KeptConstantsStandAboveTheFirstPrompt) {
  ScratchFolder folder;
  folder.Write("abc", "  60.0000\r\n  -0.8000\r\n   0.2000\r\n");
  const ProgramRun run =
      RunProgram(MenuChoice(Option::kCatchment) + "2\n200\n1\n0.9\n50000\nN\n" + Quit(), folder);
  EXPECT_EQ(run.status, 0);
  const Pages pages = run.Pages();
  // Kept constants are shown in the nine-character form of the file, where typed ones appear as
  // the user entered them after "Valor de".
  EXPECT_EQ(PageWith(pages, kDistancePrompt), "A =   60.0000\nB =   -0.8000\nC =    0.2000\n\n\n" +
                                                  kDistancePrompt + "200\n\n\n" + kSlopePrompt +
                                                  "1\n");
  EXPECT_EQ(PageWith(pages, "VAZAO da bacia"),
            ResultScreen("1722.482 l/s  ou  Q =    1.722", " 137.799", "   9.222") + "N\n");
}

// The second catchment differs from the first in D, S and area, so a value left over from the
// first would change its result. Its first page opens with two blank rows where the constants
// stood.
TEST(CatchmentFlow, SOrLowerCaseSComputesAnotherCatchmentWithTheSameConstants) {
  for (const char* again : {"S", "s"}) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(
        kTypedConstants + "200\n1\n0.9\n50000\n" + again + "\n10\n2\n0.9\n1000\nN\n" + Quit(),
        folder);
    EXPECT_EQ(run.status, 0) << again;
    // After the first result the screens of the second catchment, without the constants
    // question, then the menu.
    EXPECT_TRUE(SamePages(
        PagesFrom(OptionPages(run.Pages(), "2"), "VAZAO da bacia"),
        {ResultScreen("1722.482 l/s  ou  Q =    1.722", " 137.799", "   9.222") + again + "\n",
         "\n\n" + kDistancePrompt + "10\n\n\n" + kSlopePrompt + "2\n", kCoefficientScreen + "0.9\n",
         kFaaHeading + kAreaPrompt + "1000\n",
         ResultScreen("  41.139 l/s  ou  Q =    0.041", " 164.556", "   5.000") + "N\n"}))
        << again;
  }
}

// Only a lone S or s repeats. "sim" and "SS" show that the first letter is not enough, " s" and "s
// " that spaces are not trimmed, and the empty answer that ENTER alone means no.
TEST(CatchmentFlow, AnyOtherClosingAnswerReturnsToTheMenu) {
  for (const char* answer : {"N", "", "sim", "Sim", " s", "s ", "SS"}) {
    ScratchFolder folder;
    const ProgramRun run =
        RunProgram(kTypedConstants + "10\n2\n0.9\n1000\n" + answer + "\n" + Quit(), folder);
    EXPECT_EQ(run.status, 0) << '"' << answer << '"';
    const Pages pages = run.Pages();
    // The page must end with the whole answer as typed, so a longer answer is consumed with its
    // line and leaves nothing behind for the menu to read.
    EXPECT_TRUE(PageWith(pages, kQuestion).ends_with(kQuestion + answer + "\n"))
        << '"' << answer << '"' << "\n"
        << run.output;
    EXPECT_TRUE(IsMenu(PageAfter(pages, kQuestion))) << '"' << answer << '"';
  }
}

// Unlike a value out of range, which is asked for again, text that is not a number ends the
// program with the error code as its status. The closing N and the menu answers are therefore
// never read.
TEST(CatchmentFlow, MalformedNumberAtAnyPromptIsRunTimeError106) {
  // Each entry gives good answers up to the prompt under test. H needs D = 1000 and S = 3 to be
  // asked at all. A decimal comma is malformed, and so is 5e99999, which has a valid form but
  // exceeds the largest double.
  const char* const answers[] = {
      "2,5\n",                   // D
      "200\n1x\n",               // S
      "200\n1\n0,9\n",           // C
      "1000\n3\n0.5\nabc\n",     // H
      "200\n1\n0.9\n5e99999\n",  // area
  };
  for (const char* typed : answers) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(kTypedConstants + typed + "N\n" + Quit(), folder);
    EXPECT_EQ(run.status, 106) << typed;
    // The leading line end requires the error to start on a row of its own. The location after
    // "at" changes whenever the raising source line moves, so only the fixed start and the final
    // period are compared.
    EXPECT_TRUE(run.output.find("\nRuntime error 106 at ") != std::string::npos) << run.output;
    EXPECT_TRUE(run.output.ends_with(".\n")) << run.output;
  }
}

// A refusal keeps the page and the earlier answers: the message appears below the bad value and
// the same question returns. Each case ends in values with a known result, which shows that the
// refused one left no trace.
TEST(CatchmentFlow, ValuesOutsideTheFormulasAreAskedForAgain) {
  const std::string kCoefficientRefusal =
      "Valor invalido: o coeficiente de defluvio C deve estar entre 0 e 1.\n";
  const std::string kAreaRefusal = "Valor invalido: a area da bacia deve ser maior que zero.\n";
  struct Case {
    const char* name;
    std::string answers;
    std::string holding;  // a text of the screen that shows the refusals
    std::string screen;
    const char* flow;  // the result of the corrected values
  };
  // D = 0 passes the first prompt, because the FAA formula takes it, and is refused only once S =
  // 3 has led to the California formula. The new distance is then asked under that heading, with a
  // shorter prompt, and 1000 gives the usual 2536.818.
  const Case cases[] = {
      {"negative D", "-5\n200\n1\n0.9\n50000\n", kDistancePrompt,
       "Valor de A = 60\nValor de B = -0.8\nValor de C = 0.2\n\n\n" + kDistancePrompt +
           "-5\nValor invalido: a distancia D nao pode ser negativa.\n" + kDistancePrompt +
           "200\n\n\n" + kSlopePrompt + "1\n",
       "1722.482"},
      {"D = 0 with the California formula", "0\n3\n0.5\n-1\n0\n1000\n10\n200000\n",
       kCaliforniaHeading,
       kCaliforniaHeading +
           "Valor invalido: nesta formula a distancia D deve ser positiva.\n"
           "Entre com a distancia D, em METROS: -1\n"
           "Valor invalido: nesta formula a distancia D deve ser positiva.\n"
           "Entre com a distancia D, em METROS: 0\n"
           "Valor invalido: nesta formula a distancia D deve ser positiva.\n"
           "Entre com a distancia D, em METROS: 1000\n" +
           kLevelPrompt + "10\n" + kAreaPrompt + "200000\n",
       "2536.818"},
      {"H not positive", "1000\n3\n0.5\n0\n-2\n10\n200000\n", kCaliforniaHeading,
       kCaliforniaHeading + kLevelPrompt + "0\n" +
           "Valor invalido: o desnivel maximo H deve ser positivo.\n" + kLevelPrompt + "-2\n" +
           "Valor invalido: o desnivel maximo H deve ser positivo.\n" + kLevelPrompt + "10\n" +
           kAreaPrompt + "200000\n",
       "2536.818"},
      // Answers no catchment can have: C outside 0..1 (above 1.1 the FAA time would be negative,
      // below 0 the flow), an area not above zero.
      {"C above 1", "200\n1\n1.5\n0.9\n50000\n", kCoefficientScreen,
       kCoefficientScreen + "1.5\n" + kCoefficientRefusal + "Valor de C: 0.9\n", "1722.482"},
      {"C below 0", "200\n1\n-0.3\n0.9\n50000\n", kCoefficientScreen,
       kCoefficientScreen + "-0.3\n" + kCoefficientRefusal + "Valor de C: 0.9\n", "1722.482"},
      {"negative area", "200\n1\n0.9\n-50000\n50000\n", kFaaHeading,
       kFaaHeading + kAreaPrompt + "-50000\n" + kAreaRefusal + kAreaPrompt + "50000\n", "1722.482"},
      {"area 0", "200\n1\n0.9\n0\n50000\n", kFaaHeading,
       kFaaHeading + kAreaPrompt + "0\n" + kAreaRefusal + kAreaPrompt + "50000\n", "1722.482"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(kTypedConstants + c.answers + "N\n" + Quit(), folder);
    EXPECT_EQ(run.status, 0) << c.name;
    const Pages pages = run.Pages();
    EXPECT_EQ(PageWith(pages, c.holding), c.screen) << c.name;
    // The corrected values give the worked results.
    const std::string result = PageWith(pages, "VAZAO da bacia");
    // Only the l/s figure is compared. Both expected flows fill the eight characters; a flow below
    // 1000 would need its leading spaces in the case.
    EXPECT_TRUE(result.starts_with("VAZAO da bacia: Q = " + std::string(c.flow)))
        << c.name << ": " << result;
  }
}

// Each message appears as soon as the value in question fails, and the questions after it are not
// asked. With A = 0 no catchment is started, and with t + C not positive the page has no area
// prompt.
TEST(CatchmentFlow, NoIntensityOrFlowMeansAMessageAndBackToTheMenu) {
  struct Case {
    const char* name;
    std::string answers;
    std::string screen;  // the screen of the message, ended by the pause
  };
  // These answers include the line for the pause and no S/N answer, since that question is not
  // reached. Worked numbers: Ti = 9.222 min gives t = 0.154, so C = -1 makes t + C = -0.846; with
  // C = -0.08 it is 0.074, and 0.074^-900 is near 1e1019, far above the largest double, about
  // 1.8e308.
  const Case cases[] = {
      {"A not positive", "2\n1\n0\n-0.8\n0.2\ntexto\n",
       "Valor de A = 0\nValor de B = -0.8\nValor de C = 0.2\n\n"
       "Valor invalido: a constante A da equacao das chuvas deve ser positiva.\n" +
           kBackToMenu + "texto\n"},
      {"t + C not positive", "2\n1\n60\n-0.8\n-1\n200\n1\n0.9\n\n",
       kFaaHeading +
           "\nValor invalido: t + C deve ser positivo na equacao das chuvas (t = Ti/60).\n" +
           kBackToMenu + "\n"},
      {"entry time beyond the reals", kTypedConstants + "1e300\n3\n0.5\n1\n\n",
       kCaliforniaHeading + kLevelPrompt + "1\n" +
           "\nCalculo impossivel: os valores dados levam a um numero grande demais.\n" +
           kBackToMenu + "\n"},
      {"intensity beyond the reals", "2\n1\n60\n-900\n-0.08\n200\n1\n0.9\n\n",
       kFaaHeading + "\nCalculo impossivel: os valores dados levam a um numero grande demais.\n" +
           kBackToMenu + "\n"},
      {"flow beyond the reals", kTypedConstants + "200\n1\n0.9\n1e308\n\n",
       kFaaHeading + kAreaPrompt + "1e308\n" +
           "\nCalculo impossivel: os valores dados levam a um numero grande demais.\n" +
           kBackToMenu + "\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(c.answers + Quit(), folder);
    EXPECT_EQ(run.status, 0) << c.name << "\n" << run.output;
    const Pages pages = run.Pages();
    EXPECT_EQ(PageWith(pages, kBackToMenu), c.screen) << c.name;
    EXPECT_TRUE(IsMenu(PageAfter(pages, kBackToMenu))) << c.name;
    // No overflowed or undefined value may be printed on any page of the run. The search is for
    // bare letters, so a new screen text with a word such as "informe" would fail the check for
    // "inf".
    EXPECT_EQ(run.output.find("nan"), std::string::npos) << c.name;
    EXPECT_EQ(run.output.find("inf"), std::string::npos) << c.name;
  }
}

}  // namespace

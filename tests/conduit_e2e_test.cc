// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 3 as a user meets it: one reach sized with each section, the closing questions, the
// values the dialogue refuses, and the lines at the end of the reach.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

using ::testing::StartsWith;

// A = 40, B = -0.75, C = 0.25, the constants of the worked example of the end of a reach.
const std::string kConstants = "1\n40\n-0.75\n0.25\n";
const std::string kEndOfInput = "\nFim das respostas na entrada: programa encerrado.\n";

// Text lines, each ended.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string Blank(int count) { return std::string(count, '\n'); }

// Option 3 chosen at the menu with the given answers, then option 4.
ProgramRun RunOption3(const std::string& answers, bool thenQuit = true) {
  ScratchFolder folder;
  return RunProgram(MenuChoice(Option::kConduit) + answers + (thenQuit ? Quit() : ""), folder);
}

const std::string kSectionPrompt =
    "Entre com o sistema adotado: Galeria Circular (G), Vala Trapezoidal (T)\n"
    "ou Vala Retangular (R): ";

// Every screen of option 3 for a whole reach, the velocity tables of each trial among them, is a
// golden session (tests/golden/README): gallery_one_catchment, gallery_small_large_worked,
// ditch_rectangular_slope_again and ditch_trapezoidal_two_contributions.

// A pipe too small for the flow: its capacity in place of results, no velocity tables.
std::string GalleryTooSmallPage(const std::string& Qmax, const std::string& Qp) {
  return Lines({"", "Este diametro nao comporta a vazao de projeto em conduto livre.",
                "Vazao maxima com superficie livre: Qmax= " + Qmax + "m3/s",
                "Vazao a secao plena: Qp= " + Qp + "m3/s", "", "Tente um diametro maior.", "", "",
                ""}) +
         "Outro diametro (S/N) ? ";
}

TEST(ReachSizing, GalleryTooSmallForTheFlowEndsTheTrialWithItsCapacity) {
  // The three contributions are the worked example of the adjusted flow, Ti = 15 and
  // Q = 0.526923; a 0.30 m pipe carries at most 0.074 m3/s. Ending after that trial leaves no flow
  // time for the reach. The pipe's Qmax and Qp were checked by an independent computation in
  // python3 with mpmath: Manning's flow of the wetted segment at the angle of its largest flow
  // (TETA = 5.278107, the zero of its derivative) and of the full pipe (A = pi D^2 / 4,
  // Rh = D / 4).
  const ProgramRun run = RunOption3(kConstants + "n\n3\n0.30\n120\n10\n0.20\n100\n15\n0.10\n" +
                                    "130\n8\n\n100\n\n0.013\ng\n0.005\n0.30\nN\nN\n\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const Pages pages = run.Pages();
  EXPECT_EQ(PageWith(pages, "A vazao de ajuste"),
            "O maior tempo do sistema vale  15.000 min\n\n\n"
            "A vazao de ajuste vale:   0.5269 m3/s ou 526.923 l/s\n" +
                Blank(10) + "Tecle ENTER...\n\n");
  // The trial's capacity, the slope question, the end of the reach: the last screens of option 3.
  EXPECT_TRUE(SamePages(
      PagesFrom(OptionPages(pages, "3"), "Este diametro nao comporta"),
      {GalleryTooSmallPage("   0.074", "   0.068") + "N\n", "Outra declividade (S/N) ? N\n",
       "A ultima tentativa nao deu resultados: sem tempo de escoamento no trecho.\n" + Blank(8) +
           "Tecle ENTER para voltar ao menu...\n\n"}));
}

// The answers to a closing question and where each leads: the text that follows the answer.
struct AnswerCase {
  const char* answer;
  bool matches;  // the one-letter answer the question names
};
const AnswerCase kBaseOrDiameterAnswers[] = {{"N", true},   {"n", true},   {"S", false},
                                             {"s", false},  {"", false},   {"N ", false},
                                             {" N", false}, {"Nao", false}};
const AnswerCase kSlopeAnswers[] = {{"S", true}, {"s", true},   {"N", false},  {"n", false},
                                    {"", false}, {"S ", false}, {" S", false}, {"Sim", false}};

struct SectionCase {
  const char* name;
  std::string trial;      // from the section letter to the first closing question's answer
  std::string question1;  // the first closing question
  std::string again1;     // what follows an answer other than the one it names
  std::string question2;  // the second closing question, on its own screen
  std::string again2;     // what follows the answer the second question names
};

const SectionCase kSections[] = {
    {"gallery", "G\n0.005\n0.8\n\n\n\n", "Outro diametro (S/N) ? ", "\fO diametro minimo vale: ",
     "\fOutra declividade (S/N) ? ", "\fEntre com a declividade do trecho, em m/m: "},
    {"rectangle", "R\n0.8\n0.005\n\n\n\n", "Outro valor para a base (S/N) ?",
     "\fEntre com o valor da base da vala, em metros: ", "\fOutro valor de declividade (S/N) ?",
     "\fEntre com o valor da declividade do trecho, em m/m: "},
    {"trapezoid", "T\n0.8\n0.005\n\n\n\n", "Outro valor para a base (S/N) ?",
     "Entre com o valor da base menor da secao trapezoidal, em metros: ",
     "\fOutro valor de declividade (S/N) ?",
     "\fEntre com o valor da declividade do trecho, em m/m: "},
};

const std::string kToSection = kConstants + "S\n0.5\n15\n100\n\n0.015\n";

// The output after the last occurrence of question + answer, up to the end-of-input line.
std::string After(const ProgramRun& run, const std::string& questionAndAnswer) {
  const std::size_t at = run.output.rfind(questionAndAnswer);
  const std::size_t end = run.output.size() - kEndOfInput.size();
  if (at == std::string::npos || run.output.size() < kEndOfInput.size() ||
      run.output.compare(end, kEndOfInput.size(), kEndOfInput) != 0) {
    return "<not found>";
  }
  const std::size_t from = at + questionAndAnswer.size();
  return run.output.substr(from, end - from);
}

TEST(ReachSizing, ClosingQuestionsMatchOnlyTheWholeOneLetterAnswer) {
  for (const SectionCase& section : kSections) {
    for (const AnswerCase& c : kBaseOrDiameterAnswers) {
      const ProgramRun run = RunOption3(kToSection + section.trial + c.answer + "\n", false);
      EXPECT_EQ(run.status, 99);
      const std::string next = After(run, section.question1 + c.answer + "\n");
      EXPECT_THAT(next, StartsWith(c.matches ? section.question2 : section.again1))
          << section.name << " [" << c.answer << "]";
    }
    for (const AnswerCase& c : kSlopeAnswers) {
      const ProgramRun run =
          RunOption3(kToSection + section.trial + "N\n" + c.answer + "\n", false);
      EXPECT_EQ(run.status, 99);
      const std::string next = After(run, section.question2 + c.answer + "\n");
      EXPECT_THAT(next, StartsWith(c.matches ? section.again2
                                             : "\fIntensidade no final do trecho simples: i = "))
          << section.name << " [" << c.answer << "]";
    }
  }
}

// Values outside the domain of the formulas: a message, and the same prompt again.
struct RefusalCase {
  std::string answers;  // up to the prompt
  std::string prompt;
  std::string value;
  std::string message;
};

TEST(ReachSizing, ValuesOutsideTheFormulasAreAskedAgain) {
  const std::string multiple = kConstants + "N\n";
  const std::string count =
      "Entre com o numero de contribuicoes para o trecho em questao (max. 10): ";
  const std::string countMessage = "O numero de contribuicoes deve estar entre 1 e 10.";
  const std::string toN = kConstants + "S\n0.5\n15\n100\n\n";
  const std::string slope = "Entre com a declividade do trecho, em m/m: ";
  const std::string ditchSlope = "Entre com o valor da declividade do trecho, em m/m: ";
  const std::string slopeMessage = "A declividade deve ser maior que zero.";
  const std::string flowMessage = "A vazao deve ser maior que zero.";
  const std::string lengthPrompt = "Entre com o comprimento do trecho, em metros: ";
  const std::string lengthMessage = "O comprimento do trecho deve ser maior que zero.";
  const RefusalCase cases[] = {
      {multiple, count, "0", countMessage},
      {multiple, count, "11", countMessage},
      {multiple, count, "-3", countMessage},
      {multiple, count, "65547", countMessage},  // its low 16 bits are 11
      {multiple + "1\n", "Entre com o valor da vazao numero 1, em m3/s: ", "0", flowMessage},
      {multiple + "2\n0.3\n120\n10\n0.2\n", "Entre com o valor da intensidade 2, em mm/h: ", "0",
       "A intensidade deve ser maior que zero."},
      {multiple + "1\n0.3\n", "Entre com o valor da intensidade 1, em mm/h: ", "-120",
       "A intensidade deve ser maior que zero."},
      {kConstants + "S\n", "Entre com a vazao da bacia contribuinte, em m3/s: ", "0", flowMessage},
      {kConstants + "S\n", "Entre com a vazao da bacia contribuinte, em m3/s: ", "-0.5",
       flowMessage},
      {toN, "Valor de \"n\" adotado: ", "0", "O valor de n deve ser maior que zero."},
      {toN, "Valor de \"n\" adotado: ", "-0.013", "O valor de n deve ser maior que zero."},
      {toN + "0.013\n", kSectionPrompt, "X", "Sistema desconhecido: responda G, T ou R."},
      {toN + "0.013\n", kSectionPrompt, "G ", "Sistema desconhecido: responda G, T ou R."},
      {toN + "0.013\nG\n", slope, "0", slopeMessage},
      {toN + "0.013\nG\n0.005\n", "Entre com o diametro desejado (em metros): ", "0",
       "O diametro deve ser maior que zero."},
      {toN + "0.013\nR\n", "Entre com o valor da base da vala, em metros: ", "0",
       "A base deve ser maior que zero."},
      {toN + "0.013\nR\n0.8\n", ditchSlope, "-0.005", slopeMessage},
      {toN + "0.013\nT\n", "Entre com o valor da base menor da secao trapezoidal, em metros: ",
       "-0.1", "A base nao pode ser negativa."},
      {toN + "0.013\nT\n0\n", ditchSlope, "0", slopeMessage},
      // Answers no reach can have: a length not above zero, a time upstream below zero.
      {kConstants + "S\n0.5\n15\n", lengthPrompt, "-100", lengthMessage},
      {kConstants + "S\n0.5\n15\n", lengthPrompt, "0", lengthMessage},
      {kConstants + "S\n0.5\n", "Entre com o tempo de entrada no sistema, em min: ", "-10",
       "O tempo de entrada nao pode ser negativo."},
      {multiple + "2\n0.3\n120\n10\n0.2\n100\n",
       "Entre com o valor do tempo de concentracao 2, em min: ", "-15",
       "O tempo de concentracao nao pode ser negativo."},
  };
  for (const RefusalCase& c : cases) {
    const ProgramRun run = RunOption3(c.answers + c.value + "\n", false);
    EXPECT_EQ(run.status, 99) << c.value;
    // The section letter is asked on a cleared screen, the numbers below the refusal.
    const std::string again = c.prompt == kSectionPrompt ? "\f" + c.message + "\n" + c.prompt
                                                         : c.message + "\n" + c.prompt;
    EXPECT_THAT(run.output, ::testing::EndsWith(c.prompt + c.value + "\n" + again + kEndOfInput))
        << c.prompt << c.value;
  }
}

// The gallery's worked example, whose tc of 15.881 min stays on the screen.
TEST(ReachSizing, EndOfReachWithoutAPositiveArgumentOfTheRainfallEquation) {
  struct Case {
    std::string constants;
    std::string firstLine;
  } cases[] = {
      {"1\n0\n-0.75\n0.25\n",
       "Intensidade no final do trecho nao calculada: A deve ser maior que zero."},
      {"1\n-40\n-0.75\n0.25\n",
       "Intensidade no final do trecho nao calculada: A deve ser maior que zero."},
      {"1\n40\n-0.75\n-1\n",  // tc / 60 + C = 0.264686 - 1
       "Intensidade no final do trecho nao calculada: tc / 60 + C deve ser positivo."},
  };
  for (const Case& c : cases) {
    const ProgramRun run =
        RunOption3(c.constants + "S\n0.5\n15\n100\n\n0.013\nG\n0.005\n0.8\n" + "\n\n\nN\nN\n\n");
    ASSERT_EQ(run.status, 0) << run.output;
    // The last screen of option 3.
    const Pages screens = OptionPages(run.Pages(), "3");
    EXPECT_EQ(screens.empty() ? "" : screens.back(),
              c.firstLine + "\n\n" +
                  "Tempo de concentracao no final do trecho simples: tc =  15.881min\n" + Blank(8) +
                  "Tecle ENTER para voltar ao menu...\n\n");
  }
}

}  // namespace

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

const std::string kConstantsPages[] = {
    "\nDeseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? 1\n",
    "\nValor de A = 40\nValor de B = -0.75\nValor de C = 0.25\n" + Blank(3) +
        "O sistema atende a uma unica bacia (S/N) ? ",
};

const std::string kManningFirstPage =
    Lines({"          Escolha o coeficiente de rugosidade de Manning (n):",
           "*****************************************************************************",
           "                    NATUREZA DAS PAREDES                       VALORES DE n  ",
           "*****************************************************************************",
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
           "Alvenaria de tijolos, revestida..................................  0.012     "}) +
    Blank(3) + "Tecle ENTER para continuar...";

const std::string kManningSecondPage =
    Lines({"Canais de concreto, acabamento ordinario.........................  0.014     ",
           "Canais de concreto, com revestimento liso........................  0.012     ",
           "Canais com revestimento muito liso...............................  0.010     ",
           "Condutores de madeira aparelhada.................................  0.011     ",
           "Manilhas ceramicas...............................................  0.013     ",
           "Tubos de aco soldado.............................................  0.011     ",
           "Tubos de concreto................................................  0.013     ",
           "Tubos de ferro fundido...........................................  0.012     ",
           "*****************************************************************************", ""}) +
    "Valor de \"n\" adotado: ";

const std::string kVelocityFirstPage =
    Lines({"                     VELOCIDADES MAXIMAS ADMISSIVEIS",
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
           "Tecle ENTER para continuar..."});

const std::string kVelocitySecondPage =
    Lines({"", "", "                     VELOCIDADES MINIMAS PERMISSIVEIS", "",
           "           Solidos em suspensao na agua                     Vel. min. (m/s)",
           "                     ARGILA                                        0.18",
           "                   AREIA FINA                                      0.16",
           "                  AREIA GROSSA                                     0.21",
           "                 CASCALHO FINO                                     0.32",
           "                    CASCALHO                                       0.65", "", "", "",
           "Tecle ENTER para continuar..."});

const std::string kSectionPrompt =
    "Entre com o sistema adotado: Galeria Circular (G), Vala Trapezoidal (T)\n"
    "ou Vala Retangular (R): ";

const std::string kVelocityPrompt =
    "\nPara consultar tabela de velocidades admissiveis, tecle ENTER...\n";

std::string EndOfReachPage(const std::string& i, const std::string& tc) {
  return "Intensidade no final do trecho simples: i = " + i + " mm/h\n\n" +
         "Tempo de concentracao no final do trecho simples: tc =" + tc + "min\n" + Blank(8) +
         "Tecle ENTER para voltar ao menu...\n";
}

// The gallery screens of its worked example (Q 0.5, L 100, n 0.013, S 0.005, D 0.8); after it, the
// end of the reach is the worked example too (Ti 15 + Te 0.881183 = tc 15.881 min, i 65.827 mm/h).
const std::string kGalleryDiameterPage =
    Lines({"O diametro minimo vale:  0.626m", "",
           "Os diametros comerciais, em metros, existentes para tubo de concreto",
           "sao os seguintes:",
           "0.30 - 0.40 - 0.50 - 0.60 - 0.70 - 0.80 - 0.90 - 1.00 - 1.20 - 1.50", ""}) +
    "Entre com o diametro desejado (em metros): ";
const std::string kGalleryResultsPage =
    Lines({"O valor do raio hidraulico vale: Rh= 0.205051m", "",
           "O valor do angulo teta eh: TETA=  3.223076radianos", "", "A LAMINA DAGUA vale: 0.416m",
           "", "O enchimento vale: 52.04 %", "",
           "O valor do tempo de escoamento vale: Te=    0.881min", "", "", ""}) +
    "Outro diametro (S/N) ? ";

// Every screen of option 3 for the gallery's worked example from one catchment is the golden
// session gallery_one_catchment.

// The worked example of the rectangular ditch (Q 0.5, L 150, n 0.015, b 0.8, S 0.005). The end of
// the reach, tc = 10 + 150 / (60 V) = 11.563 min and i = 40 (tc / 60 + 0.25)^-0.75 = 73.700 mm/h,
// was checked by an independent computation in python3 with mpmath.
TEST(ReachSizing, RectangularDitchKeepsTheBaseWhenOnlyTheSlopeChanges) {
  const std::string trial = "\n\n\n";  // the velocity prompt and the two table screens
  const ProgramRun run = RunOption3(kConstants + "s\n0.5\n10\n150\n\n0.015\nr\n0.8\n0.005\n" +
                                    trial + "N\nS\n" + "0.005\n" + trial + "n\nN\n\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const Pages pages = run.Pages();
  const std::string results =
      Lines({"O raio hidraulico vale: Rh = 0.197656m", "", "A altura da LAMINA DAGUA vale  0.391m",
             "", "Para enchimento maximo <= 90% Htotal, a altura da vala sera:  0.434m", "",
             "O valor de te vale    1.563min", "", "", ""}) +
      "Outro valor para a base (S/N) ?";
  const std::vector<std::string> expected = {
      kSectionPrompt + "r\n",
      "",
      "Entre com o valor da base da vala, em metros: 0.8\n",
      "Entre com o valor da declividade do trecho, em m/m: 0.005\n",
      "O valor da velocidade eh : V =  1.599561m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      results + "N\n",
      "Outro valor de declividade (S/N) ?S\n",
      "Entre com o valor da declividade do trecho, em m/m: 0.005\n",
      "O valor da velocidade eh : V =  1.599561m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      results + "n\n",
      "Outro valor de declividade (S/N) ?N\n",
      EndOfReachPage("  73.700", "  11.563") + "\n",
  };
  // The screens of option 3 from the section's letter on.
  EXPECT_TRUE(SamePages(PagesFrom(OptionPages(pages, "3"), kSectionPrompt), expected));
}

TEST(ReachSizing, TrapezoidalDitchFromTwoContributionsEndsWithTheLastTrial) {
  // (0.3 m3/s, 100 mm/h, 10 min) and (0.2 m3/s, 100 mm/h, 12 min): the second is critical and
  // the adjusted flow is 0.3 / 100 * 100 + 0.2 = 0.5 m3/s, by hand. Trials b = 0.8, then b = 0
  // (a triangle): the worked examples of the trapezoidal ditch. The end of the reach,
  // tc = 12 + 1.620 min, i = 69.690 mm/h, was checked in python3 with mpmath as above.
  const std::string trial = "\n\n\n";
  const ProgramRun run =
      RunOption3(kConstants + "N\n2\n0.3\n100\n10\n0.2\n100\n12\n\n150\n\n" +
                 "0.015\nT\n0.8\n0.005\n" + trial + "S\n0\n0.005\n" + trial + "N\nN\n\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const Pages pages = run.Pages();
  const std::vector<std::string> expected = {
      kConstantsPages[1] + "N\n",
      Lines({"  Esta rotina dimensiona um trecho do sistema de drenagem servido por",
             "diversas bacias e/ou trechos simples.", "", ""}) +
          "Entre com o numero de contribuicoes para o trecho em questao (max. 10): 2\n",
      "Entre com o valor da vazao numero 1, em m3/s: 0.3\n"
      "Entre com o valor da intensidade 1, em mm/h: 100\n"
      "Entre com o valor do tempo de concentracao 1, em min: 10\n",
      "Entre com o valor da vazao numero 2, em m3/s: 0.2\n"
      "Entre com o valor da intensidade 2, em mm/h: 100\n"
      "Entre com o valor do tempo de concentracao 2, em min: 12\n",
      "O maior tempo do sistema vale  12.000 min\n\n\n"
      "A vazao de ajuste vale:   0.5000 m3/s ou 500.000 l/s\n" +
          Blank(10) + "Tecle ENTER...\n\n",
      "Entre com o comprimento do trecho, em metros: 150\n",
      kManningFirstPage + "\n",
      kManningSecondPage + "0.015\n",
      kSectionPrompt + "T\n",
      "Entre com o valor da base menor da secao trapezoidal, em metros: 0.8\n",
      "Entre com o valor da declividade do trecho, em m/m: 0.005\n",
      "O valor da velocidade eh: V =  1.622965m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      Lines({"O raio hidraulico vale: Rh = 0.202010m", "",
             "A altura da LAMINA DAGUA vale: h =  0.314m", "",
             "A BASE MAIOR da secao trapezoidal vale  1.163m", "",
             "Para enchimento maximo <= 90% Htotal, a altura da vala sera:  0.349m", "",
             "O valor de Te vale:    1.540min", "", "", ""}) +
          "Outro valor para a base (S/N) ?S\n"
          "Entre com o valor da base menor da secao trapezoidal, em metros: 0\n",
      "Entre com o valor da declividade do trecho, em m/m: 0.005\n",
      "O valor da velocidade eh: V =  1.543112m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      Lines({"O raio hidraulico vale: Rh = 0.187286m", "",
             "A altura da LAMINA DAGUA vale: h =  0.749m", "",
             "A BASE MAIOR da secao trapezoidal vale  0.865m", "",
             "Para enchimento maximo <= 90% Htotal, a altura da vala sera:  0.832m", "",
             "O valor de Te vale:    1.620min", "", "", ""}) +
          "Outro valor para a base (S/N) ?N\n",
      "Outro valor de declividade (S/N) ?N\n",
      EndOfReachPage("  69.690", "  13.620") + "\n",
  };
  // The screens of option 3 from the single-catchment question on.
  EXPECT_TRUE(SamePages(PagesFrom(OptionPages(pages, "3"), "O sistema atende a uma unica bacia"),
                        expected));
}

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

TEST(ReachSizing, GalleryShowsTooSmallLargeAndWorkedDiametersTrueToTheFlow) {
  // Q 0.5, n 0.013, S 0.005 (Dmin 0.626): 0.60 m cannot carry the flow; 2.4 m, far above the
  // diameters where the successive approximations settle, shows its normal depth; 0.8 m is the
  // worked example, whose flow time reaches the end of the reach. Checked by an independent
  // computation in python3 with mpmath: the capacity of 0.60 m as in the test above; at 2.4 m the
  // root TETA of Manning's flow of the segment equal to Q, then V = Q / A, Rh, h, fill and Te.
  const std::string tables = "\n\n\n";
  const ProgramRun run = RunOption3(kConstants + "S\n0.5\n15\n100\n\n0.013\nG\n0.005\n0.6\nS\n" +
                                    "2.4\n" + tables + "S\n0.8\n" + tables + "N\nN\n\n");
  ASSERT_EQ(run.status, 0) << run.output;
  const Pages pages = run.Pages();
  const std::vector<std::string> expected = {
      kSectionPrompt + "G\n",
      "",
      "Entre com a declividade do trecho, em m/m: 0.005\n",
      kGalleryDiameterPage + "0.6\n\n",
      GalleryTooSmallPage("   0.467", "   0.434") + "S\n",
      kGalleryDiameterPage + "2.4\n\n",
      "\nO valor da velocidade eh: V=  1.705724m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      Lines({"O valor do raio hidraulico vale: Rh= 0.175611m", "",
             "O valor do angulo teta eh: TETA=  1.391007radianos", "",
             "A LAMINA DAGUA vale: 0.279m", "", "O enchimento vale: 11.61 %", "",
             "O valor do tempo de escoamento vale: Te=    0.977min", "", "", ""}) +
          "Outro diametro (S/N) ? S\n",
      kGalleryDiameterPage + "0.8\n\n",
      "\nO valor da velocidade eh: V=  1.891396m/s\n" + kVelocityPrompt + "\n",
      kVelocityFirstPage + "\n",
      kVelocitySecondPage + "\n",
      kGalleryResultsPage + "N\n",
      "Outra declividade (S/N) ? N\n",
      EndOfReachPage("  65.827", "  15.881") + "\n",
  };
  // The screens of option 3 from the section's letter on.
  EXPECT_TRUE(SamePages(PagesFrom(OptionPages(pages, "3"), kSectionPrompt), expected));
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

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogue of option 1, run in-process in a scratch folder with the shipped data files.
#include "rainfall/rainfall_derivation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "tests/program_runner.h"
#include "tests/screen_pages.h"
#include "tests/scripted_console.h"

namespace {

// Ten yearly maxima (mm). The figures that follow from them (zone D with T = 25, zone E with
// T = 10, zone C with T = 100) are not worked examples: they were checked by an independent
// computation in python3, statistics.mean and stdev of the series, k, p1 and p6 read from the
// shipped tables, Pmax = (k s + mean) 1.1 and the intensities, then C as the first step of 0.0001
// from 1 within 0.000001 of R, beside the root of F(C) = R found by bisection with mpmath at 40
// digits, and B and A by their formulas written as powers.
const std::string kSeries = "83.5\n112.0\n96.4\n140.2\n78.9\n105.3\n121.7\n99.0\n88.6\n131.8\n";

const std::string kPause = "\n\n\nTecle ENTER para voltar ao menu...";
const std::string kNoEquation =
    "A equacao das chuvas nao pode ser obtida; as constantes A, B e C nao mudam.\n";

// Each test works in a scratch folder of its own, with copies of the shipped data files.
class Derivation : public ::testing::Test {
 protected:
  void SetUp() override { folder_.Write("abc", "old\r\n"); }

  ScriptedRun Run(const std::string& keys) {
    return RunScripted(keys, [](Console& console) { DeriveRainfallEquation(console); });
  }

  ScratchWorkingFolder folder_;
};

TEST_F(Derivation, AnswersThatNameNoTableEntryAreAskedAgain) {
  const ScriptedRun run =
      Run("5\n61\n65546 anos\n" + kSeries + "I\n\nc extra\n7\n65536\n100 anos\nfim\n");
  EXPECT_EQ(run.Status(), -1);
  EXPECT_EQ(run.waits, std::vector<int>{7000});  // the title card's seven seconds, once
  const Pages pages = run.Pages();
  // The refusals stand on the screen of their question: the series, then everything from the
  // statistics to the closing pause.
  EXPECT_EQ(PageWith(pages, "Entre com o NUMERO de dados"),
            "\n\n"
            "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: 5\n"
            "O numero de dados deve estar entre 10 e 60.\n"
            "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: 61\n"
            "O numero de dados deve estar entre 10 e 60.\n"
            "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: 65546 anos\n"
            "\n"
            "Entre com os valores de precipitacao, em mm:\n" +
                kSeries);
  EXPECT_EQ(PageWith(pages, "O valor medio das precipitacoes"),
            "\n"
            "O valor medio das precipitacoes e igual a  105.74mm\n"
            "O desvio padrao dos valores e igual a  20.55mm\n"
            "\n"
            "Entre com a ZONA, funcao da latitude e longitude da cidade: I\n"
            "A zona deve ser uma letra de A a H.\n"
            "Entre com a ZONA, funcao da latitude e longitude da cidade: \n"
            "A zona deve ser uma letra de A a H.\n"
            "Entre com a ZONA, funcao da latitude e longitude da cidade: c extra\n"
            "\n\n"
            "Entre com o TEMPO DE RECORRENCIA adotado (5,10,15,20,25,50 ou 100 anos): 7\n"
            "O tempo de recorrencia deve ser 5, 10, 15, 20, 25, 50 ou 100 anos.\n"
            "Entre com o TEMPO DE RECORRENCIA adotado (5,10,15,20,25,50 ou 100 anos): 65536\n"
            "O tempo de recorrencia deve ser 5, 10, 15, 20, 25, 50 ou 100 anos.\n"
            "Entre com o TEMPO DE RECORRENCIA adotado (5,10,15,20,25,50 ou 100 anos): 100 anos\n"
            "\n"
            "Da tabela de fatores de frequencia (K) de GUMBEL, obtemos: k = 4.323\n"
            "\n"
            "Precipitacao maxima provavel =  214.05mm/24h\n"
            "\n"
            "Porcentagem referente a chuva de 1h: 38.4 %\n"
            "Porcentagem referente a chuva de 6min:  8.8 %\n"
            "\n"
            "Intensidade para duracao de 6min:  188.37mm/h\n"
            "Intensidade para duracao de 1h:   82.20mm/h\n"
            "Intensidade para duracao de 24h:    8.92mm/h\n"
            "\n\n\n\n"
            "A EQUACAO DAS CHUVAS tem as seguintes constantes:\n"
            "\n"
            "O valor da constante A e igual a:  104.5074\n"
            "\n"
            "O valor da constante B e igual a:   -0.7707\n"
            "\n"
            "O valor da constante C e igual a:    0.3656\n" +
                kPause + "fim\n");
  EXPECT_EQ(folder_.Read("abc"), " 104.5074\r\n  -0.7707\r\n   0.3656\r\n");
}

// The tail of a run whose intensities admit no equation: the constants file is untouched.
std::string FailedFitTail(const std::string& reason) {
  return "\n" + reason + "\n" + kNoEquation + kPause + "\n";
}

TEST_F(Derivation, RatioOutsideTheFitReturnsWithoutStoring) {
  // i6 equal to i1 (4.11 % is a tenth of 41.1 %: 74.26 mm/h both, by hand): the observed ratio
  // is 0 and the rising walk of C would never end.
  folder_.Write("PORC6MIN.TXT",
                "4.11 4.11\n4.11 4.11\n4.11 4.11\n4.11 4.11\n"
                "4.11 4.11\n4.11 4.11\n4.11 4.11\n4.11 4.11\n");
  const ScriptedRun run = Run("10\n" + kSeries + "D\n25\n\n");
  EXPECT_EQ(run.Status(), -1);
  EXPECT_TRUE(run.screen.ends_with(
      "Intensidade para duracao de 6min:   74.26mm/h\n"
      "Intensidade para duracao de 1h:   74.26mm/h\n"
      "Intensidade para duracao de 24h:    7.53mm/h\n" +
      FailedFitTail("Razao das intensidades fora dos limites do ajuste de C.")))
      << run.screen;
  EXPECT_EQ(folder_.Read("abc"), "old\r\n");
}

// A data file that lacks the value the derivation uses, or holds one that is not above zero or
// may be cut short: the option says which value of which file and goes back to the menu without
// an equation; a malformed number stops the program with error 106 and its note. With 60
// yearly values, zone H and T = 100 the values used are the last of each file.
TEST_F(Derivation, DataFileFaultsLeaveTheConstantsAsTheyWere) {
  const std::string gumbel = folder_.Read("GUMBEL.TXT");
  const std::string oneHour = folder_.Read("PORC1H.TXT");
  const std::string sixMinutes = folder_.Read("PORC6MIN.TXT");
  ASSERT_TRUE(gumbel.ends_with(" 3.446\n") && oneHour.ends_with(" 47.8\n") &&
              sixMinutes.ends_with(" 14.9\n"));
  const auto withoutLast = [](const std::string& text, std::size_t digits) {
    return text.substr(0, text.size() - digits - 1);  // the value and its line end
  };
  const std::string afterT = "(5,10,15,20,25,50 ou 100 anos): 100\n\n";
  const std::string afterPmax = "mm/24h\n\n";
  const std::string afterP1 = "Porcentagem referente a chuva de 1h: 47.8 %\n";
  const std::string pastK = "GUMBEL.TXT acaba antes do valor da linha 51, coluna 7 da tabela.";
  const std::string badK =
      "GUMBEL.TXT: o valor da linha 51, coluna 7 da tabela deve ser maior que zero.";
  struct Case {
    const char* name;
    const char* file;
    std::string content;
    std::string shownBefore;  // the end of what the option showed before its message
    std::string message;      // on the screen, or on standard error with error 106
  };
  const Case cases[] = {
      {"empty", "GUMBEL.TXT", "", afterT, pastK},
      {"one value fewer", "GUMBEL.TXT", withoutLast(gumbel, 5), afterT, pastK},
      {"code 26 before the last value", "GUMBEL.TXT", withoutLast(gumbel, 5) + " \x1a 3.446\n",
       afterT, pastK},
      {"a zero factor", "GUMBEL.TXT", withoutLast(gumbel, 5) + " 0\n", afterT, badK},
      {"a negative factor", "GUMBEL.TXT", withoutLast(gumbel, 5) + " -3.446\n", afterT, badK},
      {"cut in the last value", "GUMBEL.TXT", withoutLast(gumbel, 1), afterT,
       "GUMBEL.TXT pode estar cortado no valor da linha 51, coluna 7 da tabela."},
      {"one-hour value fewer", "PORC1H.TXT", withoutLast(oneHour, 4), afterPmax,
       "PORC1H.TXT acaba antes do valor da linha 8, coluna 7 da tabela."},
      {"one-hour file cut mid-number", "PORC1H.TXT", withoutLast(oneHour, 1), afterPmax,
       "PORC1H.TXT pode estar cortado no valor da linha 8, coluna 7 da tabela."},
      {"six-minute file empty", "PORC6MIN.TXT", "", afterP1,
       "PORC6MIN.TXT acaba antes do valor da linha 8, coluna 2 da tabela."},
      {"a zero percentage", "PORC6MIN.TXT", withoutLast(sixMinutes, 4) + " 0.0\r\n", afterP1,
       "PORC6MIN.TXT: o valor da linha 8, coluna 2 da tabela deve ser maior que zero."},
      {"a byte-order mark", "GUMBEL.TXT", "\xEF\xBB\xBF" + gumbel, "",
       "drenagem: GUMBEL.TXT, linha 1: \"1.058\" tem a marca BOM do UTF-8.\n"},
      {"a decimal comma", "PORC1H.TXT", withoutLast(oneHour, 4) + " 47,8\n", "",
       "drenagem: PORC1H.TXT, linha 8: \"47,8\" tem virgula; use o ponto.\n"},
  };
  std::string series;
  for (int k = 0; k < 6; ++k) series += kSeries;
  for (const Case& c : cases) {
    folder_.Write("GUMBEL.TXT", gumbel);
    folder_.Write("PORC1H.TXT", oneHour);
    folder_.Write("PORC6MIN.TXT", sixMinutes);
    folder_.Write(c.file, c.content);
    const ScriptedRun run = Run("60\n" + series + "H\n100\n\n");
    if (c.shownBefore.empty()) {
      EXPECT_EQ(run.Status(), 106) << c.name;
      EXPECT_EQ(run.stop ? run.stop->note : "", c.message) << c.name;
    } else {
      EXPECT_EQ(run.Status(), -1) << c.name;
      EXPECT_TRUE(
          run.screen.ends_with(c.shownBefore + c.message + "\n" + kNoEquation + kPause + "\n"))
          << c.name << "\n"
          << run.screen;
    }
    EXPECT_EQ(folder_.Read("abc"), "old\r\n") << c.name;
  }
}

TEST_F(Derivation, ValuesBeyondTheRealsReturnWithoutStoring) {
  // The squares of the deviations overflow: no mean or deviation is shown.
  const ScriptedRun series = Run("10\n1e200\n-1e200\n1\n2\n3\n4\n5\n6\n7\n8\n\n");
  EXPECT_EQ(series.Status(), -1);
  // The message on the screen after the series, the last one.
  const Pages pages = series.Pages();
  const std::string message =
      "\nValores de precipitacao fora do alcance do calculo.\n" + kNoEquation + kPause + "\n";
  EXPECT_EQ(PageAfter(pages, "Entre com os valores de precipitacao"), message);
  EXPECT_EQ(pages.back(), message);

  // A frequency factor so large that the probable maximum overflows.
  std::string factors;
  for (int k = 0; k < 357; ++k) factors += "1e308\n";
  folder_.Write("GUMBEL.TXT", factors);
  const ScriptedRun pmax = Run("10\n" + kSeries + "D\n25\n\n");
  EXPECT_EQ(pmax.Status(), -1);
  EXPECT_TRUE(pmax.screen.ends_with("k = 1" + std::string(308, '0') +
                                    ".000\n\nValores fora do alcance do calculo.\n" + kNoEquation +
                                    kPause + "\n"))
      << pmax.screen;
  EXPECT_EQ(folder_.Read("abc"), "old\r\n");
}

TEST_F(Derivation, MissingFrequencyFactorFileStopsBeforeTheFirstPrompt) {
  unlink("GUMBEL.TXT");
  const ScriptedRun run = Run("10\n");
  EXPECT_EQ(run.Status(), 2);
  EXPECT_EQ(run.screen.find("Entre"), std::string::npos);
  EXPECT_TRUE(run.screen.ends_with(run.stop->line));
  EXPECT_EQ(run.stop->line.substr(0, 21), "Runtime error 002 at ");
  EXPECT_EQ(folder_.Read("abc"), "old\r\n");
}

}  // namespace

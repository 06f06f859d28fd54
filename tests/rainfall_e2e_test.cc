// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 1 as a user meets it: the built program, its answers, the screens and the file abc.
// Each case waits the seven seconds of the title card, so each is a test case of its own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

// Ten yearly maxima (mm). The figures that follow from them (zone D with T = 25, zone E with
// T = 10, zone C with T = 100) are not worked examples: they were checked by an independent
// computation in python3, statistics.mean and stdev of the series, k, p1 and p6 read from the
// shipped tables, Pmax = (k s + mean) 1.1 and the intensities, then C as the first step of 0.0001
// from 1 within 0.000001 of R, beside the root of F(C) = R found by bisection with mpmath at 40
// digits, and B and A by their formulas written as powers.
const std::string kSeries = "83.5\n112.0\n96.4\n140.2\n78.9\n105.3\n121.7\n99.0\n88.6\n131.8\n";

const std::string kSeriesPage =
    "\n\n"
    "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: 10\n"
    "\n"
    "Entre com os valores de precipitacao, em mm:\n" +
    kSeries;

// The text after "label" up to the end of its line.
std::string FieldAfter(const std::string& page, const std::string& label) {
  const std::size_t start = page.find(label);
  if (start == std::string::npos) return "(missing)";
  const std::size_t from = start + label.size();
  return page.substr(from, page.find('\n', from) - from);
}

// Every byte of the screens of zone D with T = 25 and of zone e with T = 10 (a lower-case zone
// selects its row) is a golden session (rainfall_zone_d, rainfall_zone_e); here, abc holds the
// constants as the results screen prints them.
TEST(RainfallEquationProgram, TenYearsOfMaximaStoreThePrintedConstants) {
  ScratchFolder folder;
  const ProgramRun run = RunProgram(
      MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n" + Quit(), folder);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 0);
  const Pages pages = run.Pages();
  // Option 1 shows two screens, the series and the results, then the menu is answered 4.
  const std::string results = PageWith(pages, "A EQUACAO DAS CHUVAS tem");
  EXPECT_TRUE(SamePages(OptionPages(pages, "1"), {kSeriesPage, results}));
  EXPECT_EQ(folder.Read("abc"), FieldAfter(results, "constante A e igual a: ") + "\r\n" +
                                    FieldAfter(results, "constante B e igual a: ") + "\r\n" +
                                    FieldAfter(results, "constante C e igual a: ") + "\r\n");
}

TEST(RainfallEquationProgram, MissingSixMinuteFileStopsAfterTheOneHourPercentage) {
  ScratchFolder folder;
  folder.Write("abc", "  10.0000\r\n  -0.5000\r\n   0.1000\r\n");
  std::remove(folder.File("PORC6MIN.TXT").c_str());
  const ProgramRun run = RunProgram(
      MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n" + Quit(), folder);
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 2);
  const Pages pages = run.Pages();
  // The series, then the screen of the results, cut by the run-time error; after it, on standard
  // error (the output holds both), where the installed copies are.
  EXPECT_TRUE(SamePages(OptionPages(pages, "1"), {kSeriesPage, pages.back()}));
  const std::string note =
      "drenagem: falta PORC6MIN.TXT na pasta atual; copie de " DRENAGEM_DATA_FOLDER "\n";
  ASSERT_TRUE(pages.back().ends_with(note)) << pages.back();
  EXPECT_THAT(pages.back().substr(0, pages.back().size() - note.size()),
              ::testing::MatchesRegex(".*\n"
                                      "Precipitacao maxima provavel =  180\\.68mm/24h\n"
                                      "\n"
                                      "Porcentagem referente a chuva de 1h: 41\\.1 %\n"
                                      "Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
  EXPECT_EQ(folder.Read("abc"), "  10.0000\r\n  -0.5000\r\n   0.1000\r\n");
}

// The run under strace: what it did with the data files and abc, in order ("open GUMBEL.TXT",
// "close GUMBEL.TXT", "store abc"), and "closing message" when the closing pause reached the
// screen. Nothing when strace is missing.
std::vector<std::string> FileEvents(const std::string& answers, const ScratchFolder& folder) {
  const ProgramRun run =
      RunProgram(answers, folder, 60,
                 UnderStrace({"-o", "trace.txt", "-s", "4096", "-e",
                              "trace=openat,close,write,rename,renameat,renameat2"}));
  EXPECT_EQ(run.status, 0) << run.output;
  const std::regex open(R"re(^openat\(AT_FDCWD, "([A-Z0-9]+\.TXT)", O_RDONLY[^)]*\) = (\d+))re");
  const std::regex close(R"re(^close\((\d+)\) += 0)re");
  const std::regex store(R"re(^rename\w*\(.*"abc"[,)].* = 0)re");
  const std::regex pause(R"re(^write\(1, ".*Tecle ENTER para voltar ao menu)re");
  std::vector<std::string> events;
  std::map<std::string, std::string> openFiles;  // descriptor -> name
  std::istringstream trace(folder.Read("trace.txt"));
  std::smatch m;
  for (std::string line; std::getline(trace, line);) {
    if (std::regex_search(line, m, open)) {
      openFiles[m[2]] = m[1];
      events.push_back("open " + m[1].str());
    } else if (std::regex_search(line, m, close) && openFiles.count(m[1])) {
      events.push_back("close " + openFiles[m[1]]);
      openFiles.erase(m[1]);
    } else if (std::regex_search(line, store)) {
      events.push_back("store abc");
    } else if (std::regex_search(line, pause)) {
      events.push_back("closing message");
    }
  }
  return events;
}

// The tables open at their steps and close together in the order they opened, after abc is
// stored and before the closing message; a derivation given up closes them the same way.
TEST(RainfallEquationProgram, TablesCloseInTheOrderTheyOpenedBeforeTheClosingMessage) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  ScratchFolder folder;
  EXPECT_EQ(
      FileEvents(MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n" + Quit(),
                 folder),
      (std::vector<std::string>{"open GUMBEL.TXT", "open PORC1H.TXT", "open PORC6MIN.TXT",
                                "store abc", "close GUMBEL.TXT", "close PORC1H.TXT",
                                "close PORC6MIN.TXT", "closing message"}));
}

TEST(RainfallEquationProgram, DerivationGivenUpClosesTheTablesInTheOrderTheyOpened) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  ScratchFolder folder;
  // Six-minute percentages a tenth of the one-hour ones: i6 = i1, no C fits.
  folder.Write("PORC6MIN.TXT",
               "4.11 4.11\n4.11 4.11\n4.11 4.11\n4.11 4.11\n"
               "4.11 4.11\n4.11 4.11\n4.11 4.11\n4.11 4.11\n");
  EXPECT_EQ(
      FileEvents(MenuChoice(Option::kRainfallEquation) + "10\n" + kSeries + "D\n25\n\n" + Quit(),
                 folder),
      (std::vector<std::string>{"open GUMBEL.TXT", "open PORC1H.TXT", "open PORC6MIN.TXT",
                                "close GUMBEL.TXT", "close PORC1H.TXT", "close PORC6MIN.TXT",
                                "closing message"}));
  EXPECT_FALSE(folder.Exists("abc"));
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The constants file "abc" and the dialogue that opens options 2 and 3.
#include "rainfall/rainfall_constants.h"
#include "rainfall/constants_dialogue.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/program_runner.h"
#include "tests/scripted_console.h"

namespace {

namespace fs = std::filesystem;

const char kExampleFile[] = " 100.0000\r\n  -0.5000\r\n   0.2000\r\n";
const char kQuestion[] =
    "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ";

// Each test works in a scratch folder of its own, where abc is stored and loaded by its bare name.
class ConstantsStore : public ::testing::Test {
 protected:
  void Write(const std::string& content) const { folder_.Write("abc", content); }
  std::string Read() const { return folder_.Read("abc"); }
  std::vector<std::string> Names() const { return folder_.Names(); }
  static int StopStatus(const RainfallConstants& constants) {
    return RunScripted("", [&](Console&) { StoreRainfallConstants(constants); }).Status();
  }
  ScratchWorkingFolder folder_{false};
};

// Worked examples: 100, -0.5, 0.2 make the example file; 123456.789 is written as the 11
// characters 123456.7890 and read back as it was; 1234.56789 is written 1234.5679. By hand:
// -0.00004 rounds to 0.0000 and keeps its sign.
TEST_F(ConstantsStore, WritesThreeFixedPointLines) {
  StoreRainfallConstants({100, -0.5, 0.2});
  EXPECT_EQ(Read(), kExampleFile);
  EXPECT_EQ(Read().size(), 33u);
  StoreRainfallConstants({123456.789, 1234.56789, -0.00004});
  EXPECT_EQ(Read(), "123456.7890\r\n1234.5679\r\n  -0.0000\r\n");  // replaced whole
  const RainfallConstants back = LoadRainfallConstants().constants;
  EXPECT_EQ(back.A, 123456.789);
  EXPECT_EQ(back.B, 1234.5679);
  EXPECT_EQ(back.C, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"abc"});
}

// Worked examples: the values on lines 2 to 4, text after a value, a fourth line; the others by
// hand.
TEST_F(ConstantsStore, ReaderLayouts) {
  const struct {
    const char* content;
    double A, B, C;
    int valuesRead;
    bool whole = true;
  } cases[] = {
      {kExampleFile, 100, -0.5, 0.2, 3},
      {"\r\n 1\r\n 2\r\n 3\r\n", 1, 2, 3, 3},      // values on lines 2 to 4
      {"1 A\r\n2 B\r\n3 C\r\n4\r\n", 1, 2, 3, 3},  // text after a value, a fourth line
      {"1\n2\n3\n", 1, 2, 3, 3},                   // line feeds alone
      {"1\r\n2\r\n", 1, 2, 0, 2, false},           // a short file: C missing
      {"  60.", 60, 0, 0, 1, false},               // cut after the first value
      {"1\r\n2\r\n\x1a"
       "3\r\n",
       1, 2, 0, 2, false},  // code 26 ends the data
      {"", 0, 0, 0, 0, false},
      {"1\r\n2\r\n0.", 1, 2, 0, 3, false},  // cut in the last value
      {"1\r\n2\r\n3 ", 1, 2, 3, 3},         // a blank ends it: whole
      {"1\r\n2\r\n3\x1a", 1, 2, 3, 3},      // so does code 26
  };
  for (const auto& c : cases) {
    Write(c.content);
    const StoredConstants read = LoadRainfallConstants();
    EXPECT_EQ(read.constants.A, c.A) << c.content;
    EXPECT_EQ(read.constants.B, c.B) << c.content;
    EXPECT_EQ(read.constants.C, c.C) << c.content;
    EXPECT_EQ(read.valuesRead, c.valuesRead) << c.content;
    EXPECT_EQ(read.IsWhole(), c.whole) << c.content;
  }
}

TEST_F(ConstantsStore, ReaderFailures) {
  const auto status = [] {
    return RunScripted("", [](Console&) { LoadRainfallConstants(); }).Status();
  };
  EXPECT_EQ(status(), 2);
  Write("1\r\n2,5\r\n3\r\n");
  EXPECT_EQ(status(), 106);
}

TEST_F(ConstantsStore, AFailedReplacementLeavesTheFormerFileWhole) {
  Write(kExampleFile);
  // The disk fills half-way: a file-size limit of 10 bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit tiny = saved;
  tiny.rlim_cur = 10;
  setrlimit(RLIMIT_FSIZE, &tiny);
  const int full = StopStatus({1, 2, 3});
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(full, 101);
  EXPECT_EQ(Read(), kExampleFile);
  EXPECT_EQ(Names(), std::vector<std::string>{"abc"});
  // The name is taken by a folder that cannot be replaced.
  fs::remove("abc");
  fs::create_directories("abc/inside");
  EXPECT_EQ(StopStatus({1, 2, 3}), 5);
  EXPECT_TRUE(fs::is_directory("abc/inside"));
  EXPECT_EQ(Names(), std::vector<std::string>{"abc"});
}

// Worked example: A = 1234.56789 typed is returned as typed, stored and kept as 1234.5679.
TEST_F(ConstantsStore, TypingStoresAndReturnsTheTypedValues) {
  std::optional<ChosenConstants> chosen;
  const ScriptedRun run = RunScripted("1\n1234.56789\n-0.5\n0.2\n", [&](Console& c) {
    chosen = ChooseRainfallConstants(c, false);
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->constants.A, 1234.56789);  // as typed, not as stored
  EXPECT_EQ(chosen->source, ConstantsSource::kTyped);
  EXPECT_EQ(run.screen, std::string("\f") + kQuestion +
                            "1\n\fValor de A = 1234.56789\n"
                            "Valor de B = -0.5\nValor de C = 0.2\n");
  EXPECT_EQ(Read(), "1234.5679\r\n  -0.5000\r\n   0.2000\r\n");
  const ScriptedRun kept =
      RunScripted("2\n", [&](Console& c) { chosen = ChooseRainfallConstants(c, true); });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->constants.A, 1234.5679);
  EXPECT_EQ(chosen->source, ConstantsSource::kStored);
  // Keeping writes no empty line, whatever the spacing.
  EXPECT_EQ(kept.screen,
            std::string("\f\n") + kQuestion + "2\n\fA = 1234.5679\nB =   -0.5000\nC =    0.2000\n");
}

TEST_F(ConstantsStore, SpacingPutsAnEmptyLineAboveTheQuestionAndThePrompts) {
  const ScriptedRun run =
      RunScripted("1\n100\n-0.5\n0.2\n", [](Console& c) { ChooseRainfallConstants(c, true); });
  EXPECT_EQ(run.screen, std::string("\f\n") + kQuestion +
                            "1\n\f\nValor de A = 100\n"
                            "Valor de B = -0.5\nValor de C = 0.2\n");
  EXPECT_EQ(Read(), kExampleFile);
}

TEST_F(ConstantsStore, OnlyTheFirstCharacterChooses) {
  const struct {
    const char* keys;
    bool typed, kept;
  } cases[] = {
      {"1abc\n1\n2\n3\n", true, false},
      {"12\n1\n2\n3\n", true, false},
      {"2 anything\n", false, true},
      {"\n", false, false},
      {" 1\n", false, false},
      {"3\n", false, false},
      {"S\n", false, false},
  };
  for (const auto& c : cases) {
    fs::remove("abc");
    if (c.kept) Write(kExampleFile);
    std::optional<ChosenConstants> chosen;
    const ScriptedRun run =
        RunScripted(c.keys, [&](Console& con) { chosen = ChooseRainfallConstants(con, false); });
    EXPECT_FALSE(run.stop) << c.keys;
    EXPECT_EQ(chosen.has_value(), c.typed || c.kept) << c.keys;
    EXPECT_EQ(fs::exists("abc"), c.typed || c.kept) << c.keys;
    if (!c.typed && !c.kept) {
      EXPECT_EQ(run.screen, std::string("\f") + kQuestion + c.keys) << c.keys;  // nothing more
    }
  }
}

TEST_F(ConstantsStore, FailuresOfTheDialogue) {
  // Keeping without a file: error 2 right after the choice, on a cleared screen.
  const ScriptedRun missing =
      RunScripted("2\n", [](Console& c) { ChooseRainfallConstants(c, false); });
  EXPECT_EQ(missing.Status(), 2);
  EXPECT_TRUE(missing.Pages().back().starts_with("Runtime error 002 at ")) << missing.screen;
  // A malformed value: the file keeps its former content.
  Write(kExampleFile);
  const ScriptedRun bad =
      RunScripted("1\n5\n2,5\n", [](Console& c) { ChooseRainfallConstants(c, false); });
  EXPECT_EQ(bad.Status(), 106);
  EXPECT_EQ(Read(), kExampleFile);
}

// A file without its three values gives no constants: the message names the file and what it
// lacks, ENTER goes back to the menu, and the file is left as it is.
TEST_F(ConstantsStore, KeepingAFileThatLacksValuesIsRefused) {
  const struct {
    const char* content;
    const char* lacks;
  } cases[] = {
      {"  60.0000\r\n  -0.8000\r\n", "falta o valor de C"},
      {"  60.", "faltam os valores de B e C"},
      {"", "faltam os valores de A, B e C"},
      {"  60.0000\r\n  -0.8000\r\n   0.", "o valor de C pode estar cortado"},
  };
  for (const auto& c : cases) {
    Write(c.content);
    std::optional<ChosenConstants> chosen;
    const ScriptedRun run =
        RunScripted("2\n\n", [&](Console& con) { chosen = ChooseRainfallConstants(con, false); });
    EXPECT_FALSE(run.stop) << c.content;
    EXPECT_FALSE(chosen) << c.content;
    EXPECT_EQ(run.Pages().back(),
              std::string("O arquivo abc esta incompleto: ") + c.lacks + ".\n" +
                  "Entre com A, B e C de novo (resposta 1) para grava-lo inteiro.\n\n"
                  "Tecle ENTER para voltar ao menu...\n")
        << c.content;
    EXPECT_EQ(Read(), c.content);
  }
}

// By hand: 1e-320 and 0.00004 are written 0.0000, which a later keeping would refuse as A; 0.00005
// is written 0.0001. A of zero or below is the calculations' to refuse, as before.
TEST_F(ConstantsStore, ATypedThatTheFileWouldHoldAsZeroIsAskedAgain) {
  const std::string refusal =
      "Valor invalido: A seria gravado como 0.0000 no arquivo abc (4 decimais).\n";
  std::optional<ChosenConstants> chosen;
  const ScriptedRun run = RunScripted("1\n1e-320\n0.00004\n0.00005\n-0.5\n0.2\n", [&](Console& c) {
    chosen = ChooseRainfallConstants(c, false);
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->constants.A, 0.00005);
  EXPECT_EQ(run.Pages().back(), "Valor de A = 1e-320\n" + refusal + "Valor de A = 0.00004\n" +
                                    refusal +
                                    "Valor de A = 0.00005\nValor de B = -0.5\n"
                                    "Valor de C = 0.2\n");
  EXPECT_EQ(Read(), "   0.0001\r\n  -0.5000\r\n   0.2000\r\n");
  RunScripted("1\n0\n-0.5\n0.2\n", [&](Console& c) { chosen = ChooseRainfallConstants(c, false); });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->constants.A, 0);
}

}  // namespace

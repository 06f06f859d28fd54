// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user meets it: the menu, its answers, and how the program ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/golden.h"
#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"
#include "tests/scripted_console.h"

namespace {

// The menu, then option 4 and the last clear (tests/golden/, see its README).
const std::string kMenuThenQuit = ReadGolden("menu_quit.screen").value_or("(missing)");

// The usage, which names the data folder the build was configured with (tests/golden/help).
const std::string kUsage = WithDataFolder(ReadGolden("help.screen").value_or("(missing)"));

// --version and --help answer without reading the answers or touching the folder; any other
// argument, wherever it stands, is ignored and the menu runs as without arguments.
TEST(CommandLine, TheTwoOptionsAnswerAndEveryOtherArgumentIsIgnored) {
  struct Case {
    std::vector<std::string> arguments;
    std::string output;
  };
  const std::string version = "drenagem " DRENAGEM_VERSION "\n";
  const std::string& menu = kMenuThenQuit;
  const Case cases[] = {
      {{"--version"}, version},
      {{"--version", "--help"}, version},
      {{"--help"}, kUsage},
      {{"--help", "extra"}, kUsage},
      {{}, menu},
      {{""}, menu},
      {{"--verbose"}, menu},
      {{"-h"}, menu},
      {{"--VERSION"}, menu},
      {{"abc", "--version"}, menu},
      {{"--memorial-x", "arq"}, menu},
  };
  for (const Case& c : cases) {
    const std::string named = ::testing::PrintToString(c.arguments);
    ScratchFolder folder;
    const ProgramRun run = RunProgram(Quit(), folder, 60, {}, c.arguments);
    EXPECT_EQ(run.status, 0) << named;
    EXPECT_EQ(run.output, c.output) << named;
    EXPECT_EQ(folder.Names(),
              (std::vector<std::string>{"GUMBEL.TXT", "PORC1H.TXT", "PORC6MIN.TXT"}))
        << named;
  }
  // A release, or git's description of a commit after one (5 commits after 1.1.0: 1.1.0-5-g and
  // the commit's abbreviated name), or of a commit in a tree without release tags.
  EXPECT_THAT(version, ::testing::MatchesRegex(
                           "drenagem [0-9]+\\.[0-9]+\\.[0-9]+((-[0-9]+)?-g[0-9a-f]+)?\n"));
}

TEST(CommandLine, UsageFitsOneScreenInPlainAscii) {
  std::istringstream text(kUsage);
  int rows = 0;
  for (std::string line; std::getline(text, line); ++rows) EXPECT_LE(line.size(), 80u) << line;
  EXPECT_LE(rows, 24);
  for (const char c : kUsage) EXPECT_TRUE(c == '\n' || (c >= ' ' && c <= '~')) << int{c};
}

// The menu's screen is the whole 80 x 25 terminal: 24 rows, then the prompt row that holds the
// answer (the screen of tests/golden/menu_quit.screen, between its two clears).
TEST(MainMenu, ScreenIsTheTwentyFiveRows) {
  const std::vector<std::string> pages = SplitAtClears(kMenuThenQuit);
  ASSERT_EQ(pages.size(), 3u);
  const std::vector<std::string> rows = TextLines(pages[1]);
  ASSERT_EQ(rows.size(), 25u);
  for (const std::string& row : rows) EXPECT_LE(row.size(), 80u) << row;
  EXPECT_EQ(rows.back() + "\n", "                               OPCAO: " + Quit());
}

TEST(MainMenu, AnswersThatEndTheProgram) {
  for (const char* answer : {"4", "+4", "04", "65540", "$4", "  4  rest"}) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(std::string(answer) + "\n", folder);
    EXPECT_EQ(run.status, 0) << answer;
    EXPECT_EQ(Headings(run.Pages()), (std::vector<std::string>{"", "MENU DE OPCOES", ""}))
        << answer;  // the menu, then the final clear
  }
}

// Other numbers redraw the menu without a message, and empty lines are not an answer: the golden
// sessions menu_other_numbers and menu_empty_lines.

// The error line on the screen, then on standard error the line that names the prompt, the
// text read and its likely fault.
TEST(MainMenu, MalformedNumbersStopWithRunTimeError106) {
  const struct {
    const char* answer;
    const char* explanation;
  } cases[] = {
      {"2x", "\"2x\" tem letras."},
      {"1,0", "\"1,0\" tem virgula; use o ponto."},
      {"a", "\"a\" tem letras."},
      {"2147483648", "\"2147483648\" passa de 2147483647."},
      {"4.0", "\"4.0\" nao e inteiro."},
      {"+", "\"+\" nao e um numero."},
      {"4\xC3\xA1", "\"4??\" tem acento ou simbolo."},
      {"\xEF\xBB\xBF"
       "4",
       "\"4\" tem a marca BOM do UTF-8."},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    const ProgramRun run = RunProgram(std::string(c.answer) + "\n" + Quit(), folder);
    EXPECT_EQ(run.status, 106) << c.answer;
    EXPECT_TRUE(run.output.ends_with(std::string("OPCAO: ") + c.answer +
                                     "\nRuntime error 106 at F596:00E3.\n"
                                     "drenagem: resposta a \"OPCAO:\": " +
                                     c.explanation + "\n"))
        << run.output;
  }
}

// The location of an error is fixed for each place that raises it, the same wherever and however
// the program was built: F596:00E3 is the integer reader's, the location of this error since the
// first release (users quote these in fault reports).
TEST(MainMenu, ARunTimeErrorHasOneLocationOnEveryMachine) {
  ScratchFolder folder;
  const ProgramRun run = RunProgram("2x\n", folder);
  EXPECT_EQ(run.status, 106);
  EXPECT_NE(run.output.find(": 2x\nRuntime error 106 at F596:00E3.\n"), std::string::npos)
      << run.output;
}

// Nothing in the program names the folder it was built in (the sanitizers' reports name their
// sources in full, so their builds are not looked at).
TEST(MainMenu, TheProgramCarriesNoBuildPath) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a sanitizer build";
#endif
  std::ifstream binary(DRENAGEM_BINARY, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(binary)),
                          std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 10000u);
  EXPECT_EQ(bytes.find(DRENAGEM_SOURCE_DIR), std::string::npos);
  const std::string built = std::filesystem::path(DRENAGEM_BINARY).parent_path();
  EXPECT_EQ(bytes.find(built), std::string::npos) << built;
}

TEST(MainMenu, LowSixteenBitsChooseTheOption) {
  ScratchFolder folder;
  // 65538 is option 2; typing 2 there returns to the menu without touching files.
  const ProgramRun run = RunProgram("65538\n3\n" + Quit(), folder);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("Deseja entrar com os valores de A, B e C (1) ou manter os "
                            "existentes (2) ? 3\n"),
            std::string::npos);
}

TEST(MainMenu, TextAfterTheNumberIsDiscardedAndHexadecimalIsRead) {
  ScratchFolder folder;
  const ProgramRun run = RunProgram("2 abc\nx\n$3\nx\n" + Quit(), folder);
  EXPECT_EQ(run.status, 0);
  // "2 abc" runs option 2 (its question on the first row), "$3" option 3 (on the second row).
  const Pages pages = run.Pages();
  EXPECT_TRUE(SamePages(
      OptionPages(pages, "2 abc"),
      {"Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? x\n"}));
  EXPECT_TRUE(SamePages(
      OptionPages(pages, "$3"),
      {"\nDeseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? x\n"}));
  EXPECT_TRUE(run.output.ends_with("OPCAO: " + Quit() + "\f"));
}

TEST(MainMenu, EndOfInputStopsPromptlyWithItsOwnStatus) {
  for (const char* answers : {"", "0\n", "2\n", "2\n1\n100\n"}) {
    ScratchFolder folder(false);
    folder.Write("abc", "old\r\n");
    const ProgramRun run = RunProgram(answers, folder, 10);
    EXPECT_FALSE(run.timedOut) << answers;
    EXPECT_EQ(run.status, 99) << answers;
    EXPECT_TRUE(run.output.ends_with("\nFim das respostas na entrada: programa encerrado.\n"))
        << run.output;
    EXPECT_EQ(folder.Read("abc"), "old\r\n");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"abc"}));
  }
}

}  // namespace

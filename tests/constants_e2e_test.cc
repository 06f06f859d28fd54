// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The constants dialogue that opens options 2 and 3, through the program.
#include <gtest/gtest.h>

#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

const std::string kQuestion =
    "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ";

TEST(ConstantsDialogue, TypedConstantsAreStoredInBothOptions) {
  for (const char* option : {"2", "3"}) {
    ScratchFolder folder(false);
    const ProgramRun run = RunProgram(std::string(option) + "\n1\n100\n-0.5\n0.2\n", folder, 20);
    const bool spaced = std::string(option) == "3";
    const Pages pages = run.Pages();
    // The question stands on row 1 in option 2, on row 2 in option 3; so does "Valor de A = ".
    EXPECT_EQ(PageWith(pages, kQuestion), (spaced ? "\n" : "") + kQuestion + "1\n");
    const std::string typed = PageAfter(pages, kQuestion);
    EXPECT_TRUE(typed.starts_with(std::string(spaced ? "\n" : "") +
                                  "Valor de A = 100\nValor de B = -0.5\nValor de C = 0.2\n"))
        << typed;
    EXPECT_EQ(folder.Read("abc"), " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
  }
}

TEST(ConstantsDialogue, KeptConstantsAreShownFromTheFile) {
  for (const char* option : {"2", "3"}) {
    ScratchFolder folder(false);
    folder.Write("abc", " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
    const ProgramRun run = RunProgram(std::string(option) + "\n2\n", folder, 20);
    const std::string kept = PageAfter(run.Pages(), kQuestion);
    EXPECT_TRUE(kept.starts_with("A =  100.0000\nB =   -0.5000\nC =    0.2000\n")) << kept;
    EXPECT_EQ(folder.Read("abc"), " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
  }
}

TEST(ConstantsDialogue, KeepingWithoutAFileIsRunTimeError2) {
  ScratchFolder folder(false);
  const ProgramRun run = RunProgram(MenuChoice(Option::kCatchment) + "2\n", folder, 20);
  EXPECT_EQ(run.status, 2);
  // The error line alone on the screen after the question, and nothing after it.
  const Pages pages = run.Pages();
  EXPECT_TRUE(PageAfter(pages, kQuestion).starts_with("Runtime error 002 at ")) << run.output;
  EXPECT_EQ(PageAfter(pages, kQuestion), pages.back());
  EXPECT_FALSE(folder.Exists("abc"));
}

TEST(ConstantsDialogue, OtherAnswersReturnToTheMenuWithNothingWritten) {
  ScratchFolder folder(false);
  const ProgramRun run =
      RunProgram(MenuChoice(Option::kCatchment) + "\n3\n 1\n2\nS\n" + Quit(), folder, 20);
  EXPECT_EQ(run.status, 0);
  // Each answer goes back to the menu at once.
  const Pages pages = run.Pages();
  EXPECT_TRUE(SamePages(OptionPages(pages, "2"), {kQuestion + "\n"}));
  EXPECT_TRUE(SamePages(OptionPages(pages, "3"), {"\n" + kQuestion + " 1\n"}));
  EXPECT_EQ(
      Headings(pages),
      (std::vector<std::string>{"", "MENU DE OPCOES", kQuestion, "MENU DE OPCOES", kQuestion + " 1",
                                "MENU DE OPCOES", kQuestion + "S", "MENU DE OPCOES", ""}));
  EXPECT_EQ(PageWith(pages, kQuestion + "S"), kQuestion + "S\n");
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace

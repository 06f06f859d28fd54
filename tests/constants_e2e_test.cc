// The constants dialogue that opens options 2 and 3, through the program.
#include <gtest/gtest.h>

#include "tests/program_runner.h"

namespace {

const std::string kQuestion =
    "Deseja entrar com os valores de A, B e C (1) ou manter os existentes (2) ? ";

TEST(ConstantsDialogue, TypedConstantsAreStoredInBothOptions) {
  for (const char* option : {"2", "3"}) {
    ScratchFolder folder(false);
    const ProgramRun run = RunProgram(std::string(option) + "\n1\n100\n-0.5\n0.2\n", folder, 20);
    const bool spaced = std::string(option) == "3";
    const auto pages = run.Pages();
    ASSERT_GE(pages.size(), 4u) << run.output;
    // The question stands on row 1 in option 2, on row 2 in option 3; so does "Valor de A = ".
    EXPECT_EQ(pages[2], (spaced ? "\n" : "") + kQuestion + "1\n");
    EXPECT_TRUE(pages[3].starts_with(std::string(spaced ? "\n" : "") +
                                     "Valor de A = 100\nValor de B = -0.5\nValor de C = 0.2\n"))
        << pages[3];
    EXPECT_EQ(folder.Read("abc"), " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
  }
}

TEST(ConstantsDialogue, KeptConstantsAreShownFromTheFile) {
  for (const char* option : {"2", "3"}) {
    ScratchFolder folder(false);
    folder.Write("abc", " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
    const ProgramRun run = RunProgram(std::string(option) + "\n2\n", folder, 20);
    const auto pages = run.Pages();
    ASSERT_GE(pages.size(), 4u) << run.output;
    EXPECT_TRUE(pages[3].starts_with("A =  100.0000\nB =   -0.5000\nC =    0.2000\n")) << pages[3];
    EXPECT_EQ(folder.Read("abc"), " 100.0000\r\n  -0.5000\r\n   0.2000\r\n");
  }
}

TEST(ConstantsDialogue, KeepingWithoutAFileIsRunTimeError2) {
  ScratchFolder folder(false);
  const ProgramRun run = RunProgram("2\n2\n", folder, 20);
  EXPECT_EQ(run.status, 2);
  const auto pages = run.Pages();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_TRUE(pages[3].starts_with("Runtime error 002 at ")) << pages[3];
  EXPECT_FALSE(folder.Exists("abc"));
}

TEST(ConstantsDialogue, OtherAnswersReturnToTheMenuWithNothingWritten) {
  ScratchFolder folder(false);
  const ProgramRun run = RunProgram("2\n\n3\n 1\n2\nS\n4\n", folder, 20);
  EXPECT_EQ(run.status, 0);
  const auto pages = run.Pages();
  ASSERT_EQ(pages.size(), 9u);
  EXPECT_EQ(pages[2], kQuestion + "\n");
  EXPECT_EQ(pages[4], "\n" + kQuestion + " 1\n");
  EXPECT_EQ(pages[6], kQuestion + "S\n");
  EXPECT_TRUE(folder.Names().empty());
}

}  // namespace

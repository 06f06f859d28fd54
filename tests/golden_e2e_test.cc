// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every golden session of tests/golden/ (see tests/golden.h; tests/golden/README says what
// each one shows and where its figures come from): the built program, run in a scratch folder
// with the case's answers and arguments, writes the kept screen byte for byte, ends with the
// kept status and leaves abc as kept, and no other file. With DRENAGEM_REGENERATE_GOLDEN=1 in
// its environment the test writes the expected files from the run instead
// (tools/regenerate_golden.sh does that and shows the change).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/golden.h"
#include "tests/program_runner.h"
#include "tests/screen_pages.h"

namespace {

void WriteGolden(const std::string& file, const std::string& content) {
  WriteSourceFile("tests/golden/" + file, content);
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, TheSessionWritesTheKeptScreenStatusAndAbc) {
  const std::string name = GetParam();
  const std::optional<std::string> answers = ReadGolden(name + ".answers");
  ASSERT_TRUE(answers.has_value()) << GoldenPath(name + ".answers");
  ScratchFolder folder;
  std::vector<std::string> expectedNames = folder.Names();  // the data files
  const ProgramRun run =
      RunProgram(*answers, folder, 60, {}, TextLines(ReadGolden(name + ".args").value_or("")));
  ASSERT_FALSE(run.timedOut) << run.output;
  const std::string screen = WithDataFolderMarked(run.output);
  const std::string status = std::to_string(run.status) + "\n";
  const std::optional<std::string> abc =
      folder.Exists("abc") ? std::optional(folder.Read("abc")) : std::nullopt;

  if (RegeneratingGolden()) {
    WriteGolden(name + ".screen", screen);
    WriteGolden(name + ".status", status);
    if (abc) {
      WriteGolden(name + ".abc", *abc);
    } else {
      std::filesystem::remove(GoldenPath(name + ".abc"));
    }
    GTEST_SKIP() << "written again: " << name;
  }
  const std::string hint = "\n(after an intended change: tools/regenerate_golden.sh)";
  EXPECT_EQ(screen, ReadGolden(name + ".screen").value_or("(no .screen)")) << hint;
  EXPECT_EQ(status, ReadGolden(name + ".status").value_or("(no .status)")) << hint;
  EXPECT_EQ(abc, ReadGolden(name + ".abc")) << hint;
  if (abc) expectedNames.push_back("abc");
  std::sort(expectedNames.begin(), expectedNames.end());
  EXPECT_EQ(folder.Names(), expectedNames);
}

std::string CaseName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Sessions, Golden, ::testing::ValuesIn(GoldenCaseNames()), CaseName);

// Every file in tests/golden/ belongs to a case, and every case has its expected files: a
// case renamed by half, or a stray file, does not pass unseen.
TEST(GoldenFiles, EachFileBelongsToACaseAndEachCaseIsWhole) {
  const std::vector<std::string> names = GoldenCaseNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    EXPECT_TRUE(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") ==
                std::string::npos)
        << name << ": lower-case letters, digits and _ only";
    for (const char* kept : {".screen", ".status"}) {
      EXPECT_TRUE(ReadGolden(name + kept).has_value()) << name << kept;
    }
  }
  for (const auto& entry : std::filesystem::directory_iterator(GoldenPath(""))) {
    const std::string file = entry.path().filename();
    if (file == "README") continue;
    const std::string stem = entry.path().stem();
    const std::string extension = entry.path().extension();
    const bool known = extension == ".answers" || extension == ".args" || extension == ".screen" ||
                       extension == ".status" || extension == ".abc";
    EXPECT_TRUE(known && std::binary_search(names.begin(), names.end(), stem)) << file;
  }
}

}  // namespace

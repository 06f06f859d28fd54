// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "rainfall/rainfall_tables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "tests/program_runner.h"
#include "tests/scripted_console.h"

namespace {

// Each test loads its files by their bare names from a scratch folder of its own.
class DataTableFiles : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& content) { folder_.Write(name, content); }

  // Runs a load that must stop the program: the screen holds the stop's line alone.
  static ScriptedRun Load(const char* name, int rows, int columns) {
    return RunScripted("", [&](Console&) { LoadDataTable(name, rows, columns); });
  }

 private:
  ScratchWorkingFolder folder_{false};
};

// The numbers 1.5, 2.5, ... as text, one after the other with the given separator and with a
// line end after every perLine values.
std::string Numbers(int count, int perLine, const std::string& separator = " ") {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    text += std::to_string(k) + ".5";
    text += k % perLine == 0 ? "\r\n" : separator;
  }
  return text;
}

// By construction: the value at row r and column c of these files is (r - 1) * 7 + c + 0.5.
TEST_F(DataTableFiles, LineStructurePlaysNoPart) {
  Write("SEVEN.TXT", Numbers(357, 7));
  Write("ONE.TXT", Numbers(357, 1));
  Write("FLAT.TXT", "  \t" + Numbers(357, 1000, "\t \n") + "\n\n");
  DataTable seven = LoadDataTable("SEVEN.TXT", 51, 7);
  DataTable one = LoadDataTable("ONE.TXT", 51, 7);
  DataTable flat = LoadDataTable("FLAT.TXT", 51, 7);
  for (int row = 1; row <= 51; ++row) {
    for (int column = 1; column <= 7; ++column) {
      const double expected = (row - 1) * 7 + column + 0.5;
      ASSERT_EQ(seven.At(row, column), expected) << row << "," << column;
      ASSERT_EQ(one.At(row, column), expected) << row << "," << column;
      ASSERT_EQ(flat.At(row, column), expected) << row << "," << column;
    }
  }
  // The files stay open for the caller to close.
  ASSERT_NE(seven.file, nullptr);
  CloseDataTable(seven);
  CloseDataTable(one);
  CloseDataTable(flat);
}

TEST_F(DataTableFiles, ValuesBeyondTheTableAreNeverRead) {
  Write("PORC6MIN.TXT", Numbers(16, 2) + "17 garbage 1,5 ??\n");
  DataTable table = LoadDataTable("PORC6MIN.TXT", 8, 2);
  EXPECT_EQ(table.At(8, 2), 16.5);
  CloseDataTable(table);
}

// Worked example: 50 one-hour values fill rows 1 to 7 and row 8 column 1.
TEST_F(DataTableFiles, FiftyOneHourValuesLeaveTheRestOfRowEightZero) {
  Write("PORC1H.TXT", Numbers(50, 7));
  DataTable table = LoadDataTable("PORC1H.TXT", 8, 7);
  EXPECT_EQ(table.At(7, 7), 49.5);
  EXPECT_EQ(table.At(8, 1), 50.5);
  for (int column = 2; column <= 7; ++column) EXPECT_EQ(table.At(8, column), 0.0) << column;
  CloseDataTable(table);
}

// Worked example: code 26 right after the tenth six-minute value.
TEST_F(DataTableFiles, CodeTwentySixEndsTheDataAfterTheNumberItFollows) {
  Write("PORC6MIN.TXT",
        "1.5 2.5\n3.5 4.5\n5.5 6.5\n7.5 8.5\n9.5 10.5\x1a"
        "11.5 12.5\n13.5 14.5\n");
  DataTable table = LoadDataTable("PORC6MIN.TXT", 8, 2);
  EXPECT_EQ(table.At(5, 1), 9.5);
  EXPECT_EQ(table.At(5, 2), 10.5);
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(table.At(row, 1), 0.0) << row;
    EXPECT_EQ(table.At(row, 2), 0.0) << row;
  }
  CloseDataTable(table);
}

TEST_F(DataTableFiles, EmptyFileGivesZeros) {
  Write("PORC1H.TXT", "");
  DataTable table = LoadDataTable("PORC1H.TXT", 8, 7);
  EXPECT_EQ(table.At(1, 1), 0.0);
  EXPECT_EQ(table.At(8, 7), 0.0);
  CloseDataTable(table);
}

TEST_F(DataTableFiles, MalformedNumberIsRunTimeError106) {
  for (const char* content : {"1.5 2,5 3\n", "1.5 4x\n", "1.5 + 3\n", "1e999\n"}) {
    Write("PORC6MIN.TXT", content);
    const ScriptedRun run = Load("PORC6MIN.TXT", 8, 2);
    EXPECT_EQ(run.Status(), 106) << content;
    EXPECT_THAT(run.screen,
                ::testing::MatchesRegex("Runtime error 106 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
  }
}

// The screen as it always was; on standard error, where the installed copies are.
TEST_F(DataTableFiles, MissingFileIsRunTimeError2AndTheNoteNamesTheInstalledCopies) {
  const ScriptedRun run = Load("GUMBEL.TXT", 51, 7);
  EXPECT_EQ(run.Status(), 2);
  EXPECT_THAT(run.screen,
              ::testing::MatchesRegex("Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\\.\n"));
  EXPECT_EQ(run.errors,
            "drenagem: falta GUMBEL.TXT na pasta atual; copie de " DRENAGEM_DATA_FOLDER "\n");
  // A name that is there but is not a file is another fault: no note.
  ASSERT_EQ(mkdir("PORC1H.TXT", 0755), 0);
  const ScriptedRun folder = Load("PORC1H.TXT", 8, 7);
  EXPECT_EQ(folder.Status(), 5);
  EXPECT_EQ(folder.errors, "");
}

// Worked examples: N = 10 is row 1, N = 60 row 51; T = 100 columns 7 and 2, T = 50 columns 6
// and 1; zone c and C row 3. The others by hand.
TEST(DataTableLookups, RecordLengthRow) {
  EXPECT_EQ(RecordLengthRow(10), 1);
  EXPECT_EQ(RecordLengthRow(35), 26);
  EXPECT_EQ(RecordLengthRow(60), 51);
  for (int N : {9, 61, 0, -10}) EXPECT_EQ(RecordLengthRow(N), std::nullopt) << N;
}

TEST(DataTableLookups, ReturnPeriodColumns) {
  struct Case {
    int T;
    std::optional<int> column, sixMinuteColumn;
  };
  for (const Case& c : {Case{5, 1, 1}, Case{10, 2, 1}, Case{15, 3, 1}, Case{20, 4, 1},
                        Case{25, 5, 1}, Case{50, 6, 1}, Case{100, 7, 2}, Case{7, std::nullopt, 1},
                        Case{4, std::nullopt, std::nullopt}, Case{51, std::nullopt, std::nullopt},
                        Case{99, std::nullopt, std::nullopt}, Case{0, std::nullopt, std::nullopt},
                        Case{-5, std::nullopt, std::nullopt}}) {
    EXPECT_EQ(ReturnPeriodColumn(c.T), c.column) << c.T;
    EXPECT_EQ(SixMinuteColumn(c.T), c.sixMinuteColumn) << c.T;
  }
}

TEST(DataTableLookups, ZoneRowInEitherCase) {
  const std::string upper = "ABCDEFGH", lower = "abcdefgh";
  for (int row = 1; row <= 8; ++row) {
    EXPECT_EQ(ZoneRow(upper[row - 1]), row);
    EXPECT_EQ(ZoneRow(lower[row - 1]), row);
  }
  for (char letter : {'I', 'i', '@', '`', ' ', '\r', '1', '\xC1'}) {
    EXPECT_EQ(ZoneRow(letter), std::nullopt) << static_cast<int>(letter);
  }
}

}  // namespace

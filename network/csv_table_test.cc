// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/csv_table.h"

#include <gtest/gtest.h>

namespace {

// Each field's text and the place it starts at, as the messages name it.
std::vector<std::string> Described(const CsvTable& table) {
  std::vector<std::string> described;
  auto describe = [&](const CsvField& field) {
    described.push_back(field.text + "@" + std::to_string(field.place.line) + ":" +
                        std::to_string(field.place.column));
  };
  for (const CsvField& field : table.header) describe(field);
  for (const auto& row : table.rows) {
    for (const CsvField& field : row) describe(field);
  }
  return described;
}

// Places counted by hand: a byte order mark takes no column, an accented letter one, a quoted
// field that spans a line end starts where its quote is, an empty last field where its line
// ends; CRLF, LF and a lone CR each end one line.
TEST(CsvTable, FieldsKnowWhereTheyStart) {
  const CsvTable table = ReadCsvTable("t.csv",
                                      "\xEF\xBB\xBFnome,valor\r\nPra\xC3\xA7"
                                      "a,1\n\"duas\nlinhas\",\r\"x\"\"y\",\n");
  EXPECT_EQ(table.separator, ',');
  EXPECT_EQ(Described(table),
            (std::vector<std::string>{"nome@1:1", "valor@1:6",
                                      "Pra\xC3\xA7"
                                      "a@2:1",
                                      "1@2:7", "duas\nlinhas@3:1", "@4:9", "x\"y@5:1", "@5:8"}));
}

// The header says the separator; blank lines and rows of empty fields (a spreadsheet's unused
// rows) are left out.
TEST(CsvTable, SemicolonHeaderAndEmptyRows) {
  const CsvTable table = ReadCsvTable("t.csv", "a;b\n\n1,5;\"2;3\"\n;\n");
  EXPECT_EQ(table.separator, ';');
  ASSERT_EQ(table.rows.size(), 1u);
  EXPECT_EQ(table.rows[0][0].text, "1,5");
  EXPECT_EQ(table.rows[0][1].text, "2;3");
  // blank lines before the header do not hide its separator
  const CsvTable later = ReadCsvTable("t.csv", "\r\n\r\na;b\r\n1,5;2\r\n");
  EXPECT_EQ(later.separator, ';');
  ASSERT_EQ(later.rows.size(), 1u);
  EXPECT_EQ(later.rows[0][0].text, "1,5");
}

TEST(CsvTable, FaultsNameTheirPlace) {
  struct Case {
    std::string text;
    TextPlace place;
    std::string message;
  };
  const Case cases[] = {
      {"a,b\n1,\"2", {2, 3}, "aspas abertas e nunca fechadas"},
      {"a,b\n1,\"2\"x\n", {2, 6}, "aspas fora de lugar"},
      {"a,b\n1,\xC3(\n", {2, 3}, "o arquivo nao esta em UTF-8"},
      {"a,b\n\xED\xA0\x80\n", {2, 1}, "o arquivo nao esta em UTF-8"},  // a surrogate
      {"\r\n,\n", {0, 0}, "arquivo vazio"},
  };
  for (const Case& c : cases) {
    try {
      ReadCsvTable("t.csv", c.text);
      ADD_FAILURE() << c.text;
    } catch (const NetworkError& error) {
      EXPECT_EQ(error.fault, NetworkFault::kUnreadable) << c.text;
      EXPECT_EQ(error.place.line, c.place.line) << c.text;
      EXPECT_EQ(error.place.column, c.place.column) << c.text;
      EXPECT_EQ(error.message.substr(0, c.message.size()), c.message) << c.text;
    }
  }
}

TEST(CsvTable, FieldsWrittenBackAreQuotedOnlyWhenTheyMustBe) {
  EXPECT_EQ(CsvFieldText("T1", ','), "T1");
  EXPECT_EQ(CsvFieldText("0,5", ';'), "0,5");
  EXPECT_EQ(CsvFieldText("0,5", ','), "\"0,5\"");
  EXPECT_EQ(CsvFieldText("a;b", ';'), "\"a;b\"");
  EXPECT_EQ(CsvFieldText("x\"y", ','), "\"x\"\"y\"");
  EXPECT_EQ(CsvFieldText("duas\nlinhas", ','), "\"duas\nlinhas\"");
  EXPECT_EQ(CsvFieldText(" T1", ','), "\" T1\"");
}

}  // namespace

namespace {

// Each record's fields and its line, as ReadCsvRecords gives them.
std::vector<std::string> Records(std::string_view text) {
  std::vector<std::string> records;
  ReadCsvRecords("t.csv", text, ',',
                 [&](std::size_t record, std::span<const std::string> fields, CsvSpan line) {
                   std::string described = std::to_string(record) + ":";
                   for (const std::string& field : fields) described += "[" + field + "]";
                   if (line.Known()) {
                     described += " " + std::string(text.substr(line.begin, line.end - line.begin));
                   }
                   records.push_back(described);
                 });
  return records;
}

// By hand: without quotes each record is a line of its own, the blanks and tabs around a field
// left out of it, CR LF, LF or CR ending it, empty lines passed over; with a quote anywhere no
// record has a line.
TEST(CsvRecords, ARecordOfATextWithoutQuotesKnowsItsLine) {
  EXPECT_EQ(
      Records("a,b\r\n 1 ,\t2\n\n3,4\r5,"),
      (std::vector<std::string>{"0:[a][b] a,b", "1:[1][2]  1 ,\t2", "2:[3][4] 3,4", "3:[5][] 5,"}));
  EXPECT_EQ(Records("a,b\n\"1\",2\n"), (std::vector<std::string>{"0:[a][b]", "1:[1][2]"}));
}

}  // namespace

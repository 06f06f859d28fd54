// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/criteria_record.h"

#include <gtest/gtest.h>

#include "checks/criteria_file.h"

namespace {

// Every key the program knows, a limit, a rule or a lining's velocity, set away from its
// default: the header's table of them, read back row by row, gives a criteria file that the
// program reads as the very same criteria, each limit on its own line.
TEST(RecordedCriteria, EveryKeyReadsBackExactlyFromTheHeadersTable) {
  const CriteriaReading given = ParseCriteria(
      "[velocidade]\nminima = 0.1\nmaxima_galeria = 4.123456789012345\n[galeria]\n"
      "secao_plena = true\nenchimento_maximo = 72.5\n[tempo]\nminimo_no_sistema = true\n"
      "[revestimento]\nconcreto = 7.7\n[bacia]\narea_maxima = 1e-7\n",
      "CRITERIOS.toml");
  ASSERT_TRUE(given.criteria) << given.error->what;
  const std::vector<CriterionEntry> entries = EntriesOf(*given.criteria);
  ASSERT_EQ(entries.size(), kCriterionTable.size());
  std::vector<CriterionEntry> read;
  const std::string table = CriteriaTable(entries);
  for (std::size_t from = 0, end; (end = table.find('\n', from)) != std::string::npos;
       from = end + 1) {
    if (const auto entry = ReadCriterionRow(table.substr(from, end - from))) read.push_back(*entry);
  }
  EXPECT_EQ(read, entries);
  const CriteriaReading again = ParseCriteria(CriteriaFileOf(read), "registrados.toml");
  ASSERT_TRUE(again.criteria) << again.error->what;
  for (std::size_t k = 0; k < kCriterionTable.size(); ++k) {
    const Criterion criterion = kCriterionTable[k].criterion;
    EXPECT_EQ(again.criteria->Value(criterion), given.criteria->Value(criterion)) << entries[k].key;
    EXPECT_EQ(again.criteria->Of(criterion).origin.line, static_cast<int>(k) + 1);
  }
  EXPECT_EQ(entries[0].value, "0.1");
  EXPECT_EQ(entries[0].origin, "`CRITERIOS.toml`, linha 2");
  EXPECT_FALSE(FirstChangedEntry(entries, read));
  EXPECT_EQ(FirstChangedEntry(entries, EntriesOf(DefaultCriteria())),
            "«velocidade.minima»: registrado 0.1, atual 0.6");
}

// A limit of any magnitude the file accepts, the largest and smallest doubles too, is written
// in the header in a form that reads back as the same value.
TEST(RecordedCriteria, ALimitOfAnyMagnitudeReadsBackExactly) {
  const struct {
    const char* given;
    const char* written;
  } cases[] = {{"1e-20", "0.00000000000000000001"},
               {"1.7976931348623157e308", "1.7976931348623157e+308"},
               {"5e-324", "5e-324"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    const CriteriaReading given =
        ParseCriteria(std::string("[velocidade]\nminima = ") + c.given + "\n", "CRITERIOS.toml");
    ASSERT_TRUE(given.criteria) << given.error->what;
    const std::vector<CriterionEntry> entries = EntriesOf(*given.criteria);
    EXPECT_EQ(entries[0].value, c.written);
    const CriteriaReading again = ParseCriteria(CriteriaFileOf(entries), "registrados.toml");
    ASSERT_TRUE(again.criteria) << again.error->what;
    EXPECT_EQ(again.criteria->Value(Criterion::kMinimumVelocity),
              given.criteria->Value(Criterion::kMinimumVelocity));
  }
}

}  // namespace

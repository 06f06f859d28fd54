// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/section_comparison.h"

#include <gtest/gtest.h>

#include "record/record_reader.h"

namespace {

// Checks the comparison of two section texts and the reading of a record, on strings alone,
// without running the program. The first test changes one spot of this sample at a time through
// With and expects the exact message, or none. The second reads a small record with one closed
// section and one left open.
const std::string kSection =
    "## Seção 4 — Bacia · 2026-12-24 10:00:00 +0000\n"
    "\n"
    "| Grandeza | Valor | Unidade |\n"
    "| --- | --: | --- |\n"
    "| Vazão Q | 1722.482 | l/s |\n"
    "\n"
    "| Nº | D (m) | V (m/s) |  |\n"
    "| --: | --: | --: | --- |\n"
    "| 1 | 0.8 | 1.891396 | **adotada** |\n"
    "\n"
    "![Curva](m-secao-4.svg)\n";

// Replaces the first occurrence only. from must occur in the sample, or replace throws.
std::string With(const std::string& from, const std::string& to) {
  std::string text = kSection;
  text.replace(text.find(from), from.size(), to);
  return text;
}

TEST(ReplayComparison, TheFirstDifferenceIsNamedByItsRowAndColumn) {
  // The heading (number, time) and the figure's link are not compared.
  EXPECT_FALSE(FirstDifference(kSection, With("Seção 4 — Bacia · 2026-12-24 10:00:00",
                                              "Seção 1 — Bacia · 2027-01-01 09:00:00")));
  EXPECT_FALSE(FirstDifference(kSection, With("m-secao-4.svg", "refeito-secao-1.svg")));
  // The table has a Unidade column, so the unit goes into the field's name.
  EXPECT_EQ(FirstDifference(kSection, With("1722.482", "1722.483")),
            "«Vazão Q (l/s)»: registrado 1722.482, refeito 1722.483");
  // The second table must bring its own header: with the first one kept, the column would not be
  // named V (m/s).
  EXPECT_EQ(FirstDifference(kSection, With("1.891396", "1.891397")),
            "«1 — V (m/s)»: registrado 1.891396, refeito 1.891397");
  EXPECT_EQ(FirstDifference(kSection, kSection + "mais\n"),
            "o cálculo refeito continua além do registrado: «mais»");
}

TEST(RecordReader, SectionsWithTheirAnswersAbcAndEnd) {
  const std::string record =
      "# Memorial de cálculo — sessão de 2026-12-24 10:00:00 +0000 (0123456789ab)\n"
      "| `abc` | ausente |\n"
      "## Seção 1 — Bacia · t · sessão 0123456789ab\n"
      "### Respostas\n\n````text\n2\n```\n\n````\n\n"
      "### `abc` no início do cálculo\n\n```text\n  60.0000\n  -0.8000\n```\n"
      "(o arquivo não termina com fim de linha)\n"
      "<!-- fim da seção 1 · sha256 abc -->\n"
      "## Seção 2 — Trecho · t\n"
      "### Respostas\n\n```text\n3\n```\n";
  const Record read = ReadRecord(record);
  ASSERT_EQ(read.sessions.size(), 1u);
  EXPECT_EQ(read.sessions[0].time, "2026-12-24 10:00:00 +0000");
  EXPECT_EQ(read.sessions[0].id, "0123456789ab");
  ASSERT_EQ(read.sessions[0].files.size(), 1u);
  EXPECT_FALSE(read.sessions[0].files[0].sha256);
  ASSERT_EQ(read.sections.size(), 2u);
  const RecordedSection& first = read.sections[0];
  EXPECT_EQ(first.number, 1);
  EXPECT_EQ(first.kind, "Bacia");
  EXPECT_EQ(first.sessionId, "0123456789ab");
  EXPECT_EQ(read.sections[1].sessionId, "");  // a record of before sessions had ids
  EXPECT_EQ(first.line, 3);
  EXPECT_TRUE(first.complete);
  EXPECT_EQ(first.digest, "abc");
  EXPECT_EQ(first.answers, std::vector<std::string>({"2", "```", ""}));  // a longer fence
  EXPECT_EQ(first.abc, "  60.0000\n  -0.8000");
  EXPECT_FALSE(read.sections[1].complete);
  EXPECT_FALSE(read.sections[1].abcFound);
}

// Fenced blocks that never close (a record cut, or made by hand): each heading after one is the
// record's own, since no end marker with the section's fingerprint follows.
TEST(RecordReader, BlocksThatNeverCloseAreCutAtTheNextHeading) {
  std::string record = "# Memorial de cálculo — sessão de t\n";
  for (int k = 1; k <= 3; ++k) {
    record += "## Seção " + std::to_string(k) + " — Bacia · t\n### Respostas\n\n```text\n2\n";
  }
  record += "<!-- fim da seção 3 · sha256 00 -->\n";
  const Record read = ReadRecord(record);
  ASSERT_EQ(read.sections.size(), 3u);
  EXPECT_FALSE(read.sections[0].complete);
  EXPECT_FALSE(read.sections[1].complete);
  EXPECT_TRUE(read.sections[2].complete);  // at a marker of its own, which replay checks
  EXPECT_EQ(read.sections[2].number, 3);
}

}  // namespace

namespace {

RecordedSection Numbered(int number, int endNumber) {
  RecordedSection section;
  section.number = number;
  section.endNumber = endNumber;
  section.complete = true;
  return section;
}

// The numbers of a record's sections in its order, and what each one's fault is.
TEST(ReplayComparison, GapsRepeatsReorderingAndAStrayMarkerAreNamed) {
  NumberingChecker numbers;
  const struct {
    int number, endNumber;
    const char* fault;  // nullptr: none
  } sequence[] = {
      {1, 1, nullptr},
      {2, 2, nullptr},
      {4, 4, "«título — número»: falta a seção 3 antes desta"},
      {4, 4, "«título — número»: a seção 4 se repete"},
      {3, 3, "«título — número»: a seção 3 vem depois da 4, fora de ordem"},
      {8, 8, "«título — número»: faltam as seções 5 a 7 antes desta"},
      {9, 7, "«título — número»: 9, mas a marca de fim é da seção 7"},
  };
  for (const auto& s : sequence) {
    const std::optional<std::string> fault = numbers.Next(Numbered(s.number, s.endNumber));
    if (s.fault == nullptr) {
      EXPECT_FALSE(fault) << s.number << ": " << *fault;
    } else {
      EXPECT_EQ(fault, s.fault) << s.number;
    }
  }
}

TEST(ReplayComparison, TimesAreInstantsWithTheirOffset) {
  // 1970-01-01 00:00:00 UTC is 0; by hand: 2026-12-24 is 20811 days after it.
  EXPECT_EQ(SecondsOf("1970-01-01 00:00:00 +0000"), 0);
  EXPECT_EQ(SecondsOf("2026-12-24 10:00:00 +0000"), 20811LL * 86400 + 36000);
  EXPECT_EQ(SecondsOf("2026-12-24 07:00:00 -0300"), SecondsOf("2026-12-24 10:00:00 +0000"));
  for (const char* malformed : {"AAAA-MM-DD hh:mm:ss +0000", "2026-13-01 10:00:00 +0000",
                                "2026-12-24 10:00:00", "2026-12-24T10:00:00 +0000"}) {
    EXPECT_FALSE(SecondsOf(malformed)) << malformed;
  }
}

TEST(ReplayComparison, TextAfterARowsLastBarIsADifferenceOfItsLine) {
  EXPECT_EQ(FirstDifference(kSection, With("| l/s |\n", "| l/s | revisto\n")),
            "linha «| Vazão Q | 1722.482 | l/s |» registrada, «| Vazão Q | 1722.482 | l/s | "
            "revisto» refeita");
  EXPECT_TRUE(FirstDifference(kSection, With("](m-secao-4.svg)", "](m-secao-4.svg) nota")));
}

// The origins of the limits of the criteria file the replay wrote, one a line, named again as
// the record names them; a line beyond them, or another file's, is left alone.
TEST(ReplayComparison, OriginsOfTheRecordedCriteriaAreNamedAsRecorded) {
  const std::vector<std::string> origins{"padrão do programa", "`CRITERIOS.toml`, linha 3"};
  EXPECT_EQ(RelabelOrigins("| a | `r.toml`, linha 2 | b |\n| `r.toml`, linha 1 |\n"
                           "| `r.toml`, linha 12 | `x.toml`, linha 1 |",
                           "r.toml", origins),
            "| a | `CRITERIOS.toml`, linha 3 | b |\n| padrão do programa |\n"
            "| `r.toml`, linha 12 | `x.toml`, linha 1 |");
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped frequency-factor table is the generator's output and holds the published factors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/number_text.h"
#include "rainfall/rainfall_tables.h"

namespace {

// Runs the tool through a pipe and collects its standard output; if the pipe cannot be opened the
// text is empty, which cannot equal the non-empty shipped table.
std::string GeneratorOutput() {
  std::string text;
  std::FILE* pipe = popen(GUMBEL_TABLE_TOOL, "r");
  if (pipe == nullptr) return text;
  char chunk[4096];
  // The chunk has no terminating null, so exactly the bytes read are appended; a read of 0 ends
  // the loop.
  for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;)
    text.append(chunk, got);
  // A tool that prints the right text but exits with a nonzero status still fails the test.
  EXPECT_EQ(pclose(pipe), 0);
  return text;
}

std::string ShippedTable() {
  std::ifstream in(std::string(DRENAGEM_DATA_DIR) + "/GUMBEL.TXT", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GumbelTable, ShippedFileIsTheGeneratorOutput) {
  const std::string shipped = ShippedTable();
  // Without this, a missing file and a silent tool would compare equal.
  ASSERT_FALSE(shipped.empty());
  EXPECT_EQ(GeneratorOutput(), shipped);
}

TEST(GumbelTable, ShippedFileHoldsThePublishedFactors) {
  char previous[4096];
  ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
  ASSERT_EQ(chdir(DRENAGEM_DATA_DIR), 0);
  DataTable table =
      LoadDataTable(kFrequencyFactorFile, kFrequencyFactorRows, kFrequencyFactorColumns);
  CloseDataTable(table);
  // The working directory belongs to the whole process, so it is restored for later code.
  ASSERT_EQ(chdir(previous), 0);
  struct Published {
    int N, T;
    const char* K;
  };
  for (const Published& p : {Published{10, 100, "4.323"}, Published{20, 100, "3.836"},
                             Published{60, 5, "0.807"}, Published{10, 5, "1.058"}}) {
    EXPECT_EQ(FormatFixed(table.At(*RecordLengthRow(p.N), *ReturnPeriodColumn(p.T)), 5, 3), p.K)
        << "N = " << p.N << ", T = " << p.T;
  }
  // The N = 10 line: seven factors of 5 characters, six spaces and the newline make 42.
  EXPECT_EQ(ShippedTable().substr(0, 42), "1.058 1.848 2.294 2.606 2.847 3.587 4.323\n");
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/pipe_catalog.h"

#include <gtest/gtest.h>

#include "network/network_error.h"
#include "tests/program_runner.h"

namespace {

// Exercises the catalog first from text in memory and then from a scratch working folder. The
// expected values pin the ascending order, the exact place of each fault and the choice between
// the file and the standard list.
TEST(PipeCatalog, DiametersInAnyOrderAndLayoutAreSorted) {
  EXPECT_EQ(ReadPipeCatalog("D", "1.20 0.40\r\n\t0.8\n\n1.5"),
            (std::vector<double>{0.40, 0.8, 1.20, 1.5}));
}

TEST(PipeCatalog, FaultsNameTheirPlace) {
  struct Case {
    std::string text;
    NetworkFault fault;
    TextPlace place;
  };
  // In the first case "1.0" fills columns 1 to 3 and two blanks fill 4 and 5, so "0,8" starts at
  // column 6. A text of blanks has no word to point at, hence place 0, 0.
  const Case cases[] = {
      {"0.4 0.6\n1.0  0,8\n", NetworkFault::kBadValue, {2, 6}},
      {"0.4\n  -1\n", NetworkFault::kOutOfRange, {2, 3}},
      {"0.4 0\n", NetworkFault::kOutOfRange, {1, 5}},
      {" \n\n", NetworkFault::kBadValue, {0, 0}},
  };
  for (const Case& c : cases) {
    try {
      ReadPipeCatalog("D", c.text);
      ADD_FAILURE() << c.text;
    } catch (const NetworkError& error) {
      EXPECT_EQ(error.fault, c.fault) << c.text;
      EXPECT_EQ(error.place.line, c.place.line) << c.text;
      EXPECT_EQ(error.place.column, c.place.column) << c.text;
    }
  }
}

TEST(PipeCatalog, WorkingFolderFileReplacesTheStandardDiameters) {
  ScratchWorkingFolder folder(false);
  // These two expectations need the folder still without the file, so they come before Write.
  EXPECT_EQ(LoadPipeCatalog().size(), std::size(kStandardDiameters));
  EXPECT_EQ(LoadPipeCatalog().back(), 2.00);
  folder.Write(kPipeCatalogFile, "0.6\n0.3\n");
  EXPECT_EQ(LoadPipeCatalog(), (std::vector<double>{0.3, 0.6}));
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a record: every recorded calculation run again by the program itself, from its
// recorded answers and starting abc, in a private scratch folder with the current data tables;
// its new section compared with the recorded one. The working folder is not touched.
//
//   ReplaySetup       the program to run, the criteria file in force, the tables' folder
//   ReplayRecord      one line per section and per data table that changed; the status
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "record/criteria_record.h"

struct ReplaySetup {
  std::string program;       // the program's own executable
  std::string criteriaFile;  // absolute; empty: the defaults
  std::string tablesFolder;  // where the current data tables are (the working folder)
  std::vector<CriterionEntry> criteriaNow;  // the criteria in force where the replay runs
};

// kExitNormal when every section is the same again and every table has its recorded
// fingerprint; kExitReplayDiffers otherwise; kExitReplayImpossible when the record cannot be
// read or holds no session (said on err).
int ReplayRecord(const std::string& path, const ReplaySetup& setup, std::ostream& out,
                 std::ostream& err);

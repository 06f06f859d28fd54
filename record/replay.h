// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a record: every recorded calculation run again by the program itself, from its
// recorded answers and starting abc, with the current data tables, each session in one run
// (record/session_rerun.h); each new section compared with the recorded one. The working folder
// is not touched.
//
//   ReplaySetup       what runs a calculation again, the tables' folder
//   ReplayRecord      one line per section and per data table that changed; the status
//
// The comparison of one section with its redone one is record/section_comparison.h's.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "record/criteria_record.h"
#include "record/session_rerun.h"

struct ReplaySetup {
  // One calculation run again, under the criteria its session recorded (those in force where
  // the replay runs for a record that lists none).
  CalculationRunner runner;
  std::string tablesFolder;  // where the current data tables are (the working folder)
  std::vector<CriterionEntry> criteriaNow;  // the criteria in force where the replay runs
};

// kExitNormal when every section is the same again and every table has its recorded
// fingerprint; kExitReplayDiffers otherwise; kExitReplayImpossible when the record cannot be
// read or holds no session (said on err).
int ReplayRecord(const std::string& path, const ReplaySetup& setup, std::ostream& out,
                 std::ostream& err);

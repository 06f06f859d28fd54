// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The replay of a record: every recorded calculation run again by the program itself, from its
// recorded answers and starting abc, with the current data tables, each session in one run
// (record/session_rerun.h); each new section compared with the recorded one. The working folder
// is not touched.
//
//   ReplaySetup       what runs a calculation again, the tables' folder
//   ReplayRecord      one line per section and per data table that changed; the status
//   FirstDifference   the first field in which two sections' texts differ
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "record/session_rerun.h"

struct ReplaySetup {
  CalculationRunner runner;  // one calculation run again, under the criteria in force
  std::string tablesFolder;  // where the current data tables are (the working folder)
};

// kExitNormal when every section is the same again and every table has its recorded
// fingerprint; kExitReplayDiffers otherwise; kExitReplayImpossible when the record cannot be
// read or holds no session (said on err).
int ReplayRecord(const std::string& path, const ReplaySetup& setup, std::ostream& out,
                 std::ostream& err);

// Nothing when the texts are the same but for their heading lines and figure links; otherwise
// the field (a table row's name and column) or the line, with both values.
std::optional<std::string> FirstDifference(const std::string& recorded, const std::string& redone);

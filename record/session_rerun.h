// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded session run again: every calculation of it, one after the other, in one child
// process of this program (forked, not executed again: no path to the program is needed, nor
// /proc), in a private scratch folder that holds copies of the current data tables. Nothing
// there is flushed to the disk; the folder is removed when the run ends, when a stopping signal
// ends the replay, and, left by a replay killed outright, by the next replay.
//
//   CalculationToRedo          what one calculation runs again from
//   CalculationRunner          what runs it (given by the program's entry: the menu, a network)
//   RedoSession                the calculations run again; the sections each one wrote
//   RemoveStaleScratchFolders  the folders of replays that no longer run
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "record/criteria_record.h"
#include "record/record_reader.h"

struct CalculationToRedo {
  std::vector<std::string> answers;  // from the menu choice on; a network's table, line by line
  std::optional<std::string> abc;    // abc's bytes as the calculation found it; none: no abc
  bool network = false;              // sized from a table (drenagem --rede)
  // The criteria its session recorded, to run under from kRecordedCriteriaFile (written from
  // them, CriteriaFileOf); none: a record that lists none, run under the replay's own.
  std::vector<CriterionEntry> criteria;
  // A network's DIAMETROS.TXT as it was; none: the standard catalog (or a section that does not
  // say, of a record of 1.1.0 or earlier).
  std::optional<std::string> catalog;
};

// The criteria file a recorded session's calculations run under, in the scratch folder.
inline constexpr const char* kRecordedCriteriaFile = "criterios-registrados.toml";

// Runs one calculation again in the working folder, where its abc and the data tables are,
// appending its sections to the record named record; gives the status it ended with. Called in
// the child process only.
using CalculationRunner = std::function<int(const CalculationToRedo&, const std::string& record)>;

struct CalculationRedone {
  std::vector<RecordedSection> sections;  // the complete sections it wrote, in order
  int status = -1;                        // -1: it never ended (the session stopped before)
};

struct SessionRedone {
  std::vector<CalculationRedone> calculations;  // one per calculation given, in order
  std::string trouble;                          // why nothing could run, in words; or empty
};

// tablesFolder: where the current data tables are. A stopping signal (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT) that comes meanwhile ends the child, removes the scratch folder and then ends this
// process by the same signal.
SessionRedone RedoSession(const std::vector<CalculationToRedo>& calculations,
                          const std::string& tablesFolder, const CalculationRunner& runner);

// Removes, from the temporary folder, the scratch folders of this user's replays whose process
// is gone (a kill -9, a crash). A live replay's folder, another user's and any link are left.
// A replay calls it once, before its first session.
void RemoveStaleScratchFolders();

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem --rede ARQ: a whole network sized from one table, the sized table on standard
// output, a fault on standard error. The one place where the faults of a network run end.
//
//   RunNetwork    read, size, check and write; the exit status
#pragma once

#include <ostream>
#include <string>

#include "network/reach_checks.h"
#include "record/memorial.h"

// Reads the table file, A, B and C from abc and the pipe catalog from the working folder,
// sizes every reach under the criteria (its automatic galleries, the rule of the minimum time,
// the design checks, NetworkChecks) and writes the sized table to out: status kExitNetworkSized, or
// kExitNetworkFailsCheck when a reach fails a design check. A fault writes nothing to out and
// one line "ARQ:LINE:COLUMN: message" to err, with the fault's status (ExitStatusOf); a table
// that cannot be written to out is the write error's status.
// With a record, the sized network also gets a section of its own there, once its table is
// written (a write to the record that fails is a ProgramStop, said on err by the record).
int RunNetwork(const std::string& file, std::ostream& out, std::ostream& err,
               const DesignCriteria& criteria, Memorial* record = nullptr);

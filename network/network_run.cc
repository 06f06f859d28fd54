// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_run.h"

#include <algorithm>
#include <new>

#include "base/program_stop.h"
#include "network/csv_table.h"
#include "network/network_csv.h"
#include "network/network_error.h"
#include "network/network_reaches.h"
#include "network/network_section.h"
#include "network/network_sizing.h"
#include "network/pipe_catalog.h"
#include "network/table_file.h"
#include "rainfall/rainfall_constants.h"

namespace {

// A, B and C as "keep the existing ones" reads them; a missing, malformed or damaged file is a
// fault of the run (with the run-time error the menu would have stopped on, where it stops).
RainfallConstants ConstantsOfWorkingFolder() {
  StoredConstants stored;
  try {
    stored = LoadRainfallConstants();
  } catch (const ProgramStop& stop) {
    std::string why = stop.line;
    why.erase(std::remove(why.begin(), why.end(), '\n'), why.end());
    FailNetwork(NetworkFault::kNoResult, kConstantsFile, {},
                "as constantes A, B e C nao puderam ser lidas (" + why +
                    "): calcule-as pela opcao 1 ou entre com elas na opcao 2 ou 3");
  }
  if (!stored.IsWhole()) {
    FailNetwork(NetworkFault::kNoResult, kConstantsFile, {},
                "o arquivo das constantes A, B e C esta incompleto (cortado ou esvaziado): "
                "calcule-as pela opcao 1 ou entre com elas na opcao 2 ou 3");
  }
  return stored.constants;
}

}  // namespace

int RunNetwork(const std::string& file, std::ostream& out, std::ostream& err,
               const DesignCriteria& criteria, Memorial* record) {
  bool failsCheck = false;
  try {
    const Network network = ReadNetwork(file, ReadTableFile(file));
    const RainfallConstants constants = ConstantsOfWorkingFolder();
    std::optional<std::string> catalogFile;
    const std::vector<double> catalog = LoadPipeCatalog(&catalogFile);
    const std::vector<SizedReach> sized =
        SizeNetwork(network, constants, catalog, criteria, NetworkChecks(criteria));
    failsCheck = std::any_of(sized.begin(), sized.end(),
                             [](const SizedReach& reach) { return !reach.failedChecks.empty(); });
    // Nothing can fail from here on but the writes. The record's section goes first, whole and
    // flushed, so that an output that fails (a pipe closed early, a full disk) loses no section;
    // then the table is written as it is formatted.
    if (record) {
      record->CalculationRecorded(TableLines(network.text), [&](const SectionFrame& frame) {
        return NetworkSection(frame, network, sized, constants, {criteria, catalog, catalogFile});
      });
    }
    WriteNetworkTable(network, sized, out);
    out.flush();
  } catch (const NetworkError& error) {
    err << ErrorLine(error) << '\n' << std::flush;
    return ExitStatusOf(error.fault);
  } catch (const std::bad_alloc&) {
    err << file << ": memoria insuficiente para a rede\n" << std::flush;
    return kErrOutOfMemory;
  }
  if (!out) {
    err << "drenagem: a tabela nao pode ser escrita na saida padrao\n" << std::flush;
    return kErrDiskWrite;
  }
  return failsCheck ? kExitNetworkFailsCheck : kExitNetworkSized;
}

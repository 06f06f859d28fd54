// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzer for the network table: any bytes are either refused with a NetworkError or sized
// whole, and the sized table then has a row per reach, each with every column.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "network/csv_table.h"
#include "network/network_csv.h"
#include "network/network_reaches.h"
#include "network/network_sizing.h"
#include "network/pipe_catalog.h"
#include "network/reach_checks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RainfallConstants constants{60, -0.8, 0.2};
  const std::vector<double> catalog(std::begin(kStandardDiameters), std::end(kStandardDiameters));
  try {
    const Network network = ReadNetwork("f.csv", std::string(text));
    Check(network.order.size() == network.reaches.size());
    const std::vector<SizedReach> sized = SizeNetwork(
        network, constants, catalog, DefaultCriteria(), NetworkChecks(DefaultCriteria()));
    std::ostringstream out;
    WriteNetworkTable(network, sized, out);
    Check(static_cast<bool>(out));
    const CsvTable back = ReadCsvTable("out.csv", out.str());
    Check(back.rows.size() == network.reaches.size());
    for (const auto& row : back.rows) Check(row.size() == back.header.size());
  } catch (const NetworkError& error) {
    Check(!error.message.empty());
  }
  return 0;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options of a session on the command line: the calculation record, the criteria of its
// design checks, the replay of a record, the network to size.
//
//   SessionOptions       --memorial ARQ, --criterios ARQ, --refazer ARQ, --rede ARQ (or
//                        --opcao=ARQ), --sem-espera
//   kNoWaitOption        --sem-espera: the title card's seven seconds are not waited
//   ReadSessionOptions   the options, or the line that says what is wrong
//   ChosenCriteria       the criteria in force: --criterios, else CRITERIOS.toml, else defaults
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "checks/criteria_file.h"

inline constexpr std::string_view kNoWaitOption = "--sem-espera";

struct SessionOptions {
  std::optional<std::string> memorial;
  std::optional<std::string> criteria;
  std::optional<std::string> replay;
  std::optional<std::string> network;  // the table of a network, sized in place of the menu
  bool noWait = false;                 // the timed waits return at once (scripts, the tests)
  bool NeedsCriteria() const { return memorial || criteria || replay || network; }
};

// Any other argument is ignored, as it always was. error: the line for standard error.
std::optional<SessionOptions> ReadSessionOptions(int argc, const char* const argv[],
                                                 std::string& error);

struct CriteriaInForce {
  CriteriaReading reading;
  std::string file;   // as named (CRITERIOS.toml or --criterios), empty for the defaults
  std::string bytes;  // the file's, as read
};
CriteriaInForce ChosenCriteria(const SessionOptions& options);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/calculation_again.h"

#include <new>
#include <optional>
#include <sstream>
#include <streambuf>

#include "app/command_line.h"
#include "app/main_menu.h"
#include "base/clock.h"
#include "base/console.h"
#include "network/network_run.h"
#include "network/reach_checks.h"
#include "record/criteria_record.h"
#include "record/memorial.h"
#include "record/record_file.h"

namespace {

// Runs one recorded calculation from start to finish with nobody at the keyboard and gives back
// its exit status. The criteria are settled first, because the record is opened with their limits,
// file name and bytes. The recorded answers then take one of two paths: written out as a table for
// the network run, or fed to the menu as piped lines. On both paths the screen text is thrown away
// and the results go to the record.
constexpr const char* kNetworkTable = "rede.csv";  // a network's table, sized again

// The screens of a calculation redone: nobody watches them.
class Discarded : public std::streambuf {
 protected:
  // not_eof keeps the result from ever being the end-of-file value, which the stream would take
  // for a failed write.
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Every line gets its line feed, the last one too: {"2", "10"} gives "2\n10\n", and no lines give
// an empty text.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

}  // namespace

int RunCalculationAgain(const CalculationToRedo& calculation, const std::string& record,
                        const CriteriaInForce& inForce) {
  // A session that recorded its criteria runs under them, read back from their digits.
  CriteriaInForce recorded;
  if (!calculation.criteria.empty()) {
    recorded.file = kRecordedCriteriaFile;
    recorded.bytes = CriteriaFileOf(calculation.criteria);
    recorded.reading = ParseCriteria(recorded.bytes, recorded.file);
    if (!recorded.reading.criteria) return kExitBadCriteria;
  }
  // Bound by reference, not copied, so recorded is declared outside the if above to last through
  // the run. When no criteria were recorded, inForce must already hold a reading with criteria,
  // since the next line dereferences it unchecked.
  const CriteriaInForce& criteria = calculation.criteria.empty() ? inForce : recorded;
  const DesignCriteria& limits = *criteria.reading.criteria;
  int status = 0;
  std::optional<Memorial> memorial = OpenMemorial(
      {record, ProgramVersion(), limits, criteria.file, false, criteria.bytes}, status);
  if (!memorial) return status;
  Discarded nowhere;
  std::ostream unseen(&nowhere);
  try {
    if (calculation.network) {
      if (WriteWholeFile(kNetworkTable, Joined(calculation.answers)) != 0) {
        return kErrDiskWrite;
      }
      return RunNetwork(kNetworkTable, unseen, unseen, limits, &*memorial);
    }
    std::istringstream keys(Joined(calculation.answers));
    InstantClock clock;  // the title card's seven seconds are not waited
    ConsoleSetup setup;
    setup.clock = &clock;
    setup.answerTap = &*memorial;
    Console console(keys, unseen, setup);
    // Never returns: the menu leaves by a ProgramStop, caught below, whether it was option 4 or
    // the end of the answers.
    RunMainMenu(console, *memorial);
  } catch (const ProgramStop& stop) {
    return stop.status;
  } catch (const std::bad_alloc&) {
    return kErrOutOfMemory;
  }
}

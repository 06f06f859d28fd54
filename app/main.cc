// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem: hydrological and hydraulic design of airport surface drainage.
#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>

#include "app/command_line.h"
#include "app/session_options.h"
#include "base/console.h"
#include "base/program_end.h"
#include "base/line_editor.h"
#include "app/main_menu.h"
#include "base/screen_row.h"
#include "base/screen_stream.h"
#include "base/terminal_guard.h"
#include "network/network_run.h"
#include "network/reach_checks.h"
#include "record/memorial.h"
#include "record/replay.h"

namespace {

// Where running out of memory is said to be raised (see ErrorSite).
constexpr ErrorSite kOutOfMemory{0x17D6, 0x0039};

// The full name of a file named from the working folder.
std::string FullName(const std::string& path) {
  char full[PATH_MAX];
  return realpath(path.c_str(), full) != nullptr ? std::string(full) : path;
}

// The replay of a record: every calculation run again by this same program.
int Replay(const std::string& record, const CriteriaInForce& criteria) {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  const std::string program = length > 0 ? std::string(self, static_cast<std::size_t>(length))
                                         : std::string("/proc/self/exe");
  const ReplaySetup setup{program, criteria.file.empty() ? "" : FullName(criteria.file), "."};
  return ReplayRecord(record, setup, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto status = AnswerCommandLine(argc, argv, std::cout)) return *status;
  std::string usage;
  const std::optional<SessionOptions> options = ReadSessionOptions(argc, argv, usage);
  if (!options) {
    std::cerr << usage << std::flush;
    return kExitUsage;
  }
  // The criteria are read, and refused when wrong, before anything runs.
  std::optional<CriteriaInForce> criteria;
  if (options->NeedsCriteria()) {
    criteria = ChosenCriteria(*options);
    if (criteria->reading.error) {
      std::cerr << CriteriaErrorLine(*criteria->reading.error) << std::flush;
      return kExitBadCriteria;
    }
  }
  if (options->replay) return Replay(*options->replay, *criteria);
  if (options->network) {
    std::signal(SIGXFSZ, SIG_IGN);  // a file-size limit is a write error, not a kill
    return RunNetwork(*options->network, std::cout, std::cerr,
                      NetworkChecks(*criteria->reading.criteria));
  }
  // A file-size limit makes a write fail with its error code instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  // The terminal's character set, for the line editor and the title card's strokes; numbers
  // are read and written by the program itself, so LC_NUMERIC stays "C".
  std::setlocale(LC_CTYPE, "");
  GuardTerminal(STDIN_FILENO, STDOUT_FILENO);
  std::ios::sync_with_stdio(false);
  ScreenStream output(STDOUT_FILENO);
  int refused = 0;
  std::optional<Memorial> memorial =
      options->memorial ? OpenMemorial({*options->memorial, ProgramVersion(),
                                        *criteria->reading.criteria, criteria->file},
                                       refused)
                        : std::nullopt;
  if (options->memorial && !memorial) return refused;
  ConsoleSetup setup;
  setup.answerTap = memorial ? &*memorial : nullptr;
  setup.screenIsTerminal = isatty(STDOUT_FILENO) == 1;
  setup.keyboardIsTerminal = isatty(STDIN_FILENO) == 1;

  // Typed at a terminal that also shows the screen, the answers go through the line editor,
  // which needs the text of the row each prompt is on. Otherwise the screen is standard output
  // as it stands, and a keyboard that is a terminal keeps the terminal's own line mode.
  const bool editing = setup.keyboardIsTerminal && setup.screenIsTerminal;
  ScreenRow row(*output.rdbuf());
  std::ostream rowScreen(&row);
  rowScreen.exceptions(output.exceptions());  // a failed write stops the program where it fails
  std::optional<LineEditor> editor;
  if (editing) {
    editor.emplace(stdin, stdout, row);
    setup.typedLines = &*editor;
  }
  std::ostream& screen = editing ? rowScreen : static_cast<std::ostream&>(output);

  Console console(std::cin, screen, setup);
  try {
    if (memorial) RunMainMenu(console, *memorial);
    RunMainMenu(console);
  } catch (const ProgramStop& stop) {
    return EndProgram(console, stop);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // a write to a screen that had failed, and said so, before
  } catch (const std::bad_alloc&) {
    return EndProgram(console, RunTimeErrorStop(kErrOutOfMemory, kOutOfMemory));
  }
}

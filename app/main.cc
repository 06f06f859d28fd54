// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem: hydrological and hydraulic design of airport surface drainage.
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <optional>
#include <string_view>

#include "app/calculation_again.h"
#include "app/command_line.h"
#include "app/main_menu.h"
#include "app/session_options.h"
#include "base/clock.h"
#include "base/console.h"
#include "base/line_editor.h"
#include "base/program_end.h"
#include "base/screen_row.h"
#include "base/screen_stream.h"
#include "base/standard_error.h"
#include "base/terminal_guard.h"
#include "network/network_run.h"
#include "record/memorial.h"
#include "record/replay.h"

namespace {

// Where running out of memory is said to be raised (see ErrorSite).
constexpr ErrorSite kOutOfMemory{0x17D6, 0x0039};

// The replay of a record: every calculation run again by this same program, in a process of
// its own forked from this one, under the criteria in force.
int Replay(const std::string& record, const CriteriaInForce& criteria) {
  const ReplaySetup setup{[&criteria](const CalculationToRedo& calculation, const std::string& to) {
                            return RunCalculationAgain(calculation, to, criteria);
                          },
                          ".", EntriesOf(*criteria.reading.criteria)};
  return ReplayRecord(record, setup, std::cout, std::cerr);
}

// Where the line editor draws the typed line: the screen when it is the keyboard's terminal too;
// otherwise (the screen piped to a file or to tee) the keyboard's own terminal, opened for
// writing. Nothing when that cannot be opened: the terminal's own line mode is used then.
std::FILE* EditorScreen(bool screenIsTerminal) {
  if (screenIsTerminal) return stdout;
  const char* terminal = ttyname(STDIN_FILENO);
  if (terminal == nullptr) return nullptr;
  const int fd = open(terminal, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::FILE* screen = fdopen(fd, "w");
  if (screen == nullptr) close(fd);
  return screen;
}

// The stop's line and note written; what was typed ahead is not left for the shell.
int Stop(Console& console, const ProgramStop& stop) {
  const int status = EndProgram(console, stop);
  if (console.Setup().keyboardIsTerminal) tcflush(STDIN_FILENO, TCIFLUSH);
  return status;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const auto status = AnswerCommandLine(argc, argv, std::cout)) return *status;
  std::string usage;
  const std::optional<SessionOptions> options = ReadSessionOptions(argc, argv, usage);
  if (!options) {
    SayOnStandardError(usage);
    return kExitUsage;
  }
  // The criteria are read, and refused when wrong, before anything runs.
  std::optional<CriteriaInForce> criteria;
  if (options->NeedsCriteria()) {
    criteria = ChosenCriteria(*options);
    if (criteria->reading.error) {
      SayOnStandardError(CriteriaErrorLine(*criteria->reading.error));
      return kExitBadCriteria;
    }
  }
  if (options->replay) return Replay(*options->replay, *criteria);
  // A file-size limit makes a write fail with its error code instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  int refused = 0;
  std::optional<Memorial> memorial =
      options->memorial
          ? OpenMemorial({*options->memorial, ProgramVersion(), *criteria->reading.criteria,
                          criteria->file, true, criteria->bytes},
                         refused)
          : std::nullopt;
  if (options->memorial && !memorial) return refused;
  if (options->network) {
    // A pipe closed early is a table that cannot be written, said and given its status.
    std::signal(SIGPIPE, SIG_IGN);
    try {
      return RunNetwork(*options->network, std::cout, std::cerr, *criteria->reading.criteria,
                        memorial ? &*memorial : nullptr);
    } catch (const ProgramStop& stop) {
      return stop.status;  // the record's write failed, and said so
    }
  }
  // The terminal's character set, for the line editor and the title card's strokes; numbers
  // are read and written by the program itself, so LC_NUMERIC stays "C".
  std::setlocale(LC_CTYPE, "");
  ConsoleSetup setup;
  setup.answerTap = memorial ? &*memorial : nullptr;
  setup.screenIsTerminal = isatty(STDOUT_FILENO) == 1;
  setup.keyboardIsTerminal = isatty(STDIN_FILENO) == 1;
  InstantClock instant;  // with --sem-espera; its record of the waits is read by nobody here
  setup.clock = options->noWait ? static_cast<Clock*>(&instant) : &TheSystemClock();
  setup.screenIsDumb = Terminal().Type() == "dumb";
  GuardTerminal(STDIN_FILENO, STDOUT_FILENO, setup.screenIsDumb);
  std::ios::sync_with_stdio(false);
  ScreenStream output(STDOUT_FILENO);

  // The screen passes through the row it keeps: the line editor redraws the prompt from it,
  // and a faulty answer is told by its prompt. Typed at a terminal, the answers go through the
  // line editor, whatever the screen is; otherwise each piped line is echoed.
  ScreenRow row(*output.rdbuf());
  std::ostream screen(&row);
  screen.exceptions(output.exceptions());  // a failed write stops the program where it fails
  setup.row = &row;
  std::optional<LineEditor> editor;
  if (setup.keyboardIsTerminal) {
    if (std::FILE* editorScreen = EditorScreen(setup.screenIsTerminal)) {
      editor.emplace(stdin, editorScreen, row);
      setup.typedLines = &*editor;
    }
  }

  Console console(std::cin, screen, setup);
  try {
    if (memorial) RunMainMenu(console, *memorial);
    RunMainMenu(console);
  } catch (const ProgramStop& stop) {
    return Stop(console, stop);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // a write to a screen that had failed, and said so, before
  } catch (const std::bad_alloc&) {
    return Stop(console, RunTimeErrorStop(kErrOutOfMemory, kOutOfMemory));
  }
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem: hydrological and hydraulic design of airport surface drainage.
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <new>
#include <optional>

#include "app/command_line.h"
#include "base/console.h"
#include "base/program_end.h"
#include "base/line_editor.h"
#include "app/main_menu.h"
#include "base/screen_row.h"
#include "base/screen_stream.h"
#include "base/terminal_guard.h"

namespace {

// Where running out of memory is said to be raised (see ErrorSite).
constexpr ErrorSite kOutOfMemory{0x17D6, 0x0039};

}  // namespace

int main(int argc, char* argv[]) {
  // A file-size limit makes a write fail with its error code instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  if (const auto status = AnswerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
  // The terminal's character set, for the line editor and the title card's strokes; numbers
  // are read and written by the program itself, so LC_NUMERIC stays "C".
  std::setlocale(LC_CTYPE, "");
  GuardTerminal(STDIN_FILENO, STDOUT_FILENO);
  std::ios::sync_with_stdio(false);
  ScreenStream output(STDOUT_FILENO);
  ConsoleSetup setup;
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
    RunMainMenu(console);
  } catch (const ProgramStop& stop) {
    return EndProgram(console, stop);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // a write to a screen that had failed, and said so, before
  } catch (const std::bad_alloc&) {
    return EndProgram(console, RunTimeErrorStop(kErrOutOfMemory, kOutOfMemory));
  }
}

// drenagem: hydrological and hydraulic design of airport surface drainage.
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "shell/command_line.h"
#include "shell/console.h"
#include "shell/main_menu.h"

int main(int argc, char* argv[]) {
  if (const auto status = AnswerCommandLine(argc, argv, std::cout)) return *status;
  // A file-size limit makes a write fail with its error code instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  ConsoleSetup setup;
  setup.screenIsTerminal = isatty(STDOUT_FILENO) == 1;
  setup.keyboardIsTerminal = isatty(STDIN_FILENO) == 1;
  Console console(std::cin, std::cout, setup);
  try {
    RunMainMenu(console);
  } catch (const ProgramStop& stop) {
    std::cout << stop.line << std::flush;
    return stop.status;
  }
}

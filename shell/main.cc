// drenagem: hydrological and hydraulic design of airport surface drainage.
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <new>

#include "shell/console.h"
#include "shell/main_menu.h"
#include "shell/screen_stream.h"

int main() {
  // A file-size limit makes a write fail with its error code instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::ios::sync_with_stdio(false);
  ScreenStream screen(STDOUT_FILENO);
  ConsoleSetup setup;
  setup.screenIsTerminal = isatty(STDOUT_FILENO) == 1;
  setup.keyboardIsTerminal = isatty(STDIN_FILENO) == 1;
  Console console(std::cin, screen, setup);
  try {
    RunMainMenu(console);
  } catch (const ProgramStop& stop) {
    return EndProgram(console, stop);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // a write to a screen that had failed, and said so, before
  } catch (const std::bad_alloc&) {
    return EndProgram(console, RunTimeErrorStop(kErrOutOfMemory));
  }
}

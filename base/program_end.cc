// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/program_end.h"

#include <ios>
#include <ostream>

#include "base/standard_error.h"

int EndProgram(Console& console, const ProgramStop& stop) {
  if (stop.screenFailed) return stop.status;
  try {
    console.KeyboardSource().FinishEchoedLine();
    console.Screen() << stop.line << std::flush;
    if (!stop.note.empty()) SayOnStandardError(stop.note);
    return stop.status;
  } catch (const ProgramStop& failed) {
    return EndProgram(console, failed);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // the screen had failed on the way out, and said so then
  }
}

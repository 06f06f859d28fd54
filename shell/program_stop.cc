// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: the run-time error line and the mapping of system errors to its codes.
#include "shell/program_stop.h"

#include <cerrno>
#include <cstdio>
#include <ios>
#include <ostream>
#include <utility>

#include "shell/console.h"

void StopProgram(int status, std::string line) { throw ProgramStop{status, std::move(line)}; }

// The location is written as a segment and an offset: a short hash of the source file's path
// and the line in it.
ProgramStop RunTimeErrorStop(int code, CodeLocation where) {
  unsigned segment = 0;
  for (const char* p = where.file; *p != '\0'; ++p) {
    segment = (segment * 31u + static_cast<unsigned char>(*p)) & 0xFFFFu;
  }
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.\n", code, segment,
                static_cast<unsigned>(where.line) & 0xFFFFu);
  return ProgramStop{code, line};
}

void RunTimeError(int code, CodeLocation where) { throw RunTimeErrorStop(code, where); }

int EndProgram(Console& console, const ProgramStop& stop) {
  if (stop.screenFailed) return stop.status;
  try {
    if (console.KeyboardSource().EchoRowOpen()) EndLine(console);
    console.Screen() << stop.line << std::flush;
    return stop.status;
  } catch (const ProgramStop& failed) {
    return EndProgram(console, failed);
  } catch (const std::ios_base::failure&) {
    return kErrDiskWrite;  // the screen had failed on the way out, and said so then
  }
}

int OpenErrorCode(int err) {
  switch (err) {
    case ENOENT: return kErrFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case EIO: return kErrDiskRead;
    default: return kErrAccessDenied;
  }
}

int CreateErrorCode(int err) {
  switch (err) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return kErrDiskWrite;
    default: return kErrAccessDenied;
  }
}

int WriteErrorCode(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
    case EROFS: return kErrAccessDenied;
    default: return kErrDiskWrite;
  }
}

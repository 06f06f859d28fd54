// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: the run-time error line and the mapping of system errors to its codes.
#include "base/program_stop.h"

#include <cerrno>
#include <cstdio>
#include <utility>

// Stops travel as a thrown ProgramStop, so the stack unwinds to whoever catches it and destructors
// run on the way. Both RunTimeError overloads throw what RunTimeErrorStop builds; the three errno
// mappings throw nothing, and a caller picks one by the operation that failed, since the same
// errno can give different codes.
void StopProgram(int status, std::string line) { throw ProgramStop{status, std::move(line)}; }

ProgramStop RunTimeErrorStop(int code, ErrorSite where) {
  // The longest line, with an 11-character int and two 16-bit numbers, still fits. Code 5 at
  // 21A8:00A1 gives "Runtime error 005 at 21A8:00A1."
  char line[64];
  std::snprintf(line, sizeof line, "Runtime error %03d at %04X:%04X.\n", code,
                static_cast<unsigned>(where.segment), static_cast<unsigned>(where.offset));
  return ProgramStop{code, line};
}

void RunTimeError(int code, ErrorSite where) { throw RunTimeErrorStop(code, where); }

void RunTimeError(int code, ErrorSite where, std::string note) {
  ProgramStop stop = RunTimeErrorStop(code, where);
  stop.note = std::move(note);
  throw stop;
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
    // When creating, ENOENT means a folder on the way is missing, hence 3 where OpenErrorCode
    // gives 2.
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case EIO: return kErrDiskWrite;
    // ELOOP lands here too, so an endless chain of links ends with 5.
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

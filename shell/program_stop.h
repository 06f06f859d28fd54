// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping the program. Every way out of the program but the normal return of main is a
// ProgramStop: the entry point writes its line at the cursor and exits with its status.
//
//   Stop          ProgramStop, StopProgram
//   Statuses      kExitNormal, kExitGraphics, kExitEndOfInput (and its line, kEndOfKeyboard)
//   Locations     CodeLocation: the place in the sources that raised an error
//   Errors        RunTimeError, RunTimeErrorStop, the run-time error codes kErr...
//   System errors OpenErrorCode, CreateErrorCode, WriteErrorCode: errno -> error code
//   The way out   EndProgram
#pragma once

#include <string>
#include <string_view>

class Console;

// ---------------------------------------------------------------------------------------------
// The stop and the exit statuses that are not run-time error codes.

struct ProgramStop {
  int status;
  std::string line;           // written as it stands, without clearing the screen
  bool screenFailed = false;  // the screen itself failed; its line went to standard error
};

constexpr int kExitNormal = 0;
constexpr int kExitGraphics = 1;     // the title card could not open its display
constexpr int kExitEndOfInput = 99;  // the answers on standard input ran out
inline constexpr std::string_view kEndOfKeyboard =
    "\nFim das respostas na entrada: programa encerrado.\n";

[[noreturn]] void StopProgram(int status, std::string line);

// ---------------------------------------------------------------------------------------------
// Run-time errors.

// A place in this program's sources, taken where CodeLocation::Current() is called (as a default
// argument: where the function that has it is called).
struct CodeLocation {
  const char* file;
  unsigned line;
  static constexpr CodeLocation Current(const char* file = __builtin_FILE(),
                                        unsigned line = __builtin_LINE()) {
    return {file, line};
  }
};

// "Runtime error NNN at SSSS:OOOO." and the code as exit status. The location names the
// place in this program's sources that raised the error: a hash of the source file's path
// within the project (the build maps the project folder away) and the line. Moving a line that
// raises an error, or the file it is in, changes the location the program prints.
[[noreturn]] void RunTimeError(int code, CodeLocation where = CodeLocation::Current());
ProgramStop RunTimeErrorStop(int code, CodeLocation where = CodeLocation::Current());

// Run-time error codes.
constexpr int kErrFileNotFound = 2;
constexpr int kErrPathNotFound = 3;
constexpr int kErrTooManyFiles = 4;
constexpr int kErrAccessDenied = 5;
constexpr int kErrDiskRead = 100;
constexpr int kErrDiskWrite = 101;
constexpr int kErrInvalidNumber = 106;
constexpr int kErrDivisionByZero = 200;
constexpr int kErrOutOfMemory = 203;
constexpr int kErrFloatOverflow = 205;
constexpr int kErrInvalidFloat = 207;

// errno of a failed open for reading, a failed create, a failed read or write -> error code.
int OpenErrorCode(int err);
int CreateErrorCode(int err);
int WriteErrorCode(int err);

// ---------------------------------------------------------------------------------------------
// The way out: writes the stop's line at the cursor of the console's screen (on a fresh row
// when a piped line was echoed in part) and gives the exit status; 101 when the screen fails,
// now or before.
int EndProgram(Console& console, const ProgramStop& stop);

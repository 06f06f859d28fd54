// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Stopping the program. Every way out of the program but the normal return of main is a
// ProgramStop: the entry point writes its line at the cursor and exits with its status.
//
//   Stop          ProgramStop, StopProgram
//   Statuses      kExitNormal, kExitGraphics, kExitEndOfInput (and its line, kEndOfKeyboard),
//                 the record's kExitUsage ... kExitReplayImpossible
//   Locations     ErrorSite: the place that raised an error, as the error line names it
//   Errors        RunTimeError, RunTimeErrorStop, the run-time error codes kErr...
//   System errors OpenErrorCode, CreateErrorCode, WriteErrorCode: errno -> error code
// The way out of the program, which writes the stop's line, is EndProgram (base/program_end.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// The stop and the exit statuses that are not run-time error codes.

struct ProgramStop {
  int status;
  std::string line;           // written as it stands, without clearing the screen
  bool screenFailed = false;  // the screen itself failed; its line went to standard error
  std::string note = {};      // a line for standard error after it, off the screen ("": none)
};

constexpr int kExitNormal = 0;
constexpr int kExitGraphics = 1;     // the title card could not open its display
constexpr int kExitEndOfInput = 99;  // the answers on standard input ran out
// The calculation record, its criteria and its replay (before the menu, or instead of it).
constexpr int kExitUsage = 210;              // an option without the file it names
constexpr int kExitBadCriteria = 211;        // the criteria file cannot be read, or is wrong
constexpr int kExitRecordNotOpened = 212;    // the record cannot be opened for appending
constexpr int kExitRecordWriteFailed = 213;  // a write to the record failed
constexpr int kExitReplayDiffers = 214;      // a replayed section differs, or was edited
constexpr int kExitReplayImpossible = 215;   // the record cannot be read or replayed at all
inline constexpr std::string_view kEndOfKeyboard =
    "\nFim das respostas na entrada: programa encerrado.\n";

[[noreturn]] void StopProgram(int status, std::string line);

// ---------------------------------------------------------------------------------------------
// Run-time errors.

// The place that raised a run-time error, written "SSSS:OOOO" in hexadecimal: a segment for the
// file and an offset for the place in it. Each place has a fixed site of its own, a constant
// beside the code that raises the error: the locations users quote in fault reports stay the
// same when the code around them is moved or rearranged. A new place takes a site no other has.
struct ErrorSite {
  std::uint16_t segment;
  std::uint16_t offset;
};

// "Runtime error NNN at SSSS:OOOO." and the code as exit status; the note, when given, is the
// line standard error shows after it (what was wrong).
[[noreturn]] void RunTimeError(int code, ErrorSite where);
[[noreturn]] void RunTimeError(int code, ErrorSite where, std::string note);
ProgramStop RunTimeErrorStop(int code, ErrorSite where);

// Run-time error codes.
constexpr int kErrFileNotFound = 2;
constexpr int kErrPathNotFound = 3;
constexpr int kErrTooManyFiles = 4;
constexpr int kErrAccessDenied = 5;
constexpr int kErrDiskRead = 100;
constexpr int kErrDiskWrite = 101;
constexpr int kErrInvalidNumber = 106;
constexpr int kErrOutOfMemory = 203;
constexpr int kErrFloatOverflow = 205;
constexpr int kErrInvalidFloat = 207;

// errno of a failed open for reading, a failed create, a failed read or write -> error code.
int OpenErrorCode(int err);
int CreateErrorCode(int err);
int WriteErrorCode(int err);

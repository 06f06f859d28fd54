// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Console dialogue: the screen and the keyboard as every dialogue sees them.
//
//   Keyboard      LineSource, Keyboard (a TextSource of base/text_source.h)
//   Screen        Console, ConsoleSetup, ClearScreen, WriteText, EndLine, WriteFixed,
//                 WriteInteger, WriteLine, WriteEmptyLines, WriteValueLine
//   Reading       ReadReal, ReadInteger, ReadChar, ReadText, SkipLine (base/text_source.h)
//   Phrases       ReadRealNumber, ReadIntegerNumber, ReadOneCharacter, ReadAnswer, WaitForEnter
//
// In headers of their own, included here because the console is defined in their terms:
//   Text          base/text_source.h: the sources and the reading operations
//   Stopping      base/program_stop.h (any read or write may stop the program): ProgramStop,
//                 StopProgram, the exit statuses, ErrorSite, RunTimeError, the error codes,
//                 the errno mappings
//   Time          base/clock.h: the clock the timed waits go through
//   Numbers       base/number_text.h: ParseReal, ParseInteger (the syntaxes ReadReal and
//                 ReadInteger accept), FormatFixed (the text WriteFixed writes)
// A file that needs only the stop, the number texts or a text file includes that header alone.
// The way out of the program, EndProgram, is in base/program_end.h.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/number_text.h"
#include "base/program_stop.h"
#include "base/screen_row.h"
#include "base/terminal.h"
#include "base/text_source.h"

// Lines typed at a terminal, each shown and corrected by a line editor while it is typed; false
// at the end of the keyboard input.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool ReadLine(std::string& line) = 0;
};

// Told of every answer line the keyboard takes, as typed (without its line end): what a record
// of the session keeps to replay it. A piped line longer than kKeyboardPart comes in parts, the
// last one with lineEnds true.
class AnswerTap {
 public:
  virtual ~AnswerTap() = default;
  virtual void LineTaken(std::string_view text, bool lineEnds) = 0;
  // The last line taken was refused and asked for again (a malformed number typed at a
  // terminal): it answered nothing.
  virtual void LineRefused() {}
};

// Standard input, one typed line at a time, each seen as its characters then CR LF. When the
// keyboard is not a terminal, each line taken is echoed to the screen as a terminal would show
// it. At a terminal the lines come from typedLines when it is given. The end of the keyboard
// input stops the program (kExitEndOfInput); a failed read is run-time error 100. Piped lines
// come in parts of at most kKeyboardPart characters, so that a line of any length takes bounded
// memory; each part is echoed as it is taken, the line end after the last one.
constexpr std::size_t kKeyboardPart = 4096;
// When the program stops in the middle of a piped line, the rest of it is echoed up to this
// length (characters), so that the screen shows the line the stop is about.
constexpr std::size_t kLongestEchoedRest = std::size_t{1} << 20;

class Keyboard : public TextSource {
 public:
  // tap, when given, is told of each line taken; row, when given, is the screen's row: the text
  // of the prompt a line answers is taken there.
  Keyboard(std::istream& in, std::ostream& screen, bool echo, LineSource* typedLines = nullptr,
           AnswerTap* tap = nullptr, const ScreenRow* row = nullptr);
  // The echo of a line taken in part has not ended its row yet.
  bool EchoRowOpen() const { return echo_ && lineOpen_; }
  // The rest of a line taken in part echoed (up to kLongestEchoedRest), and its row ended.
  void FinishEchoedLine();
  // `resposta a "PROMPT"`: the text the program wrote on the row where the answer began (or,
  // on an empty row, the row above it), without the blanks around it; cut to width.
  std::string Place(std::size_t width) const override;
  // The row the last line taken was typed on, as the program wrote it before the answer (its
  // prompt, or "" on an empty row): what asking the same question again writes.
  const std::string& PromptRow() const { return promptRow_; }
  // The last line taken answered nothing: it was refused and its question is asked again.
  void RefuseLine();

 protected:
  bool FetchMore(std::string& buffer) override;

 private:
  void NotePrompt();

  std::istream& in_;
  std::ostream& screen_;
  bool echo_;
  LineSource* typedLines_;
  AnswerTap* tap_;
  const ScreenRow* row_;
  bool lineOpen_ = false;
  unsigned long long seen_ = 0;  // row_->Written() after the last line was taken
  std::string prompt_;
  std::string promptRow_;
};

// ---------------------------------------------------------------------------------------------
// The console: the screen every calculation writes to and the keyboard it reads from.

struct ConsoleSetup {
  bool screenIsTerminal = false;     // clear with ANSI sequences; otherwise a form feed
  bool keyboardIsTerminal = false;   // the terminal echoes; otherwise each line is echoed
  Clock* clock = &TheSystemClock();  // the timed waits (an InstantClock in tests and fuzzing)
  LineSource* typedLines = nullptr;  // at a terminal: the line editor the keyboard reads through
  AnswerTap* answerTap = nullptr;    // told of each line the keyboard takes
  const ScreenRow* row = nullptr;    // the screen's row, for the prompt of a faulty answer
  bool screenIsDumb = false;         // TERM=dumb: no escape sequences, a clear is a form feed
};

class Console {
 public:
  Console(std::istream& keys, std::ostream& screen, ConsoleSetup setup);
  std::ostream& Screen() { return screen_; }
  TextSource& Keys() { return keyboard_; }
  const Keyboard& KeyboardSource() const { return keyboard_; }
  Keyboard& KeyboardSource() { return keyboard_; }
  const ConsoleSetup& Setup() const { return setup_; }
  Terminal& Term() { return terminal_; }  // the terminal under the screen and the keyboard
  void WaitMilliseconds(int ms);

 private:
  std::ostream& screen_;
  Keyboard keyboard_;
  ConsoleSetup setup_;
  Terminal terminal_;
};

void ClearScreen(Console& console);
void WriteText(Console& console, std::string_view text);
void EndLine(Console& console);
void WriteFixed(Console& console, double x, int w, int d);  // the text FormatFixed(x, w, d)
void WriteInteger(Console& console, long n);
void WriteLine(Console& console, std::string_view text);  // the text, then a line end
void WriteEmptyLines(Console& console, int count);
// label, x fixed-point with width w and d decimals, unit, line end.
void WriteValueLine(Console& console, std::string_view label, double x, int w, int d,
                    std::string_view unit);

// The dialogue phrases: each read discards the rest of its line. A malformed number is a
// run-time error (106) when the keyboard is not a terminal; typed at a terminal, it is refused
// with the same line on the screen, and the question asked again on the next row.
double ReadRealNumber(Console& console);
std::int32_t ReadIntegerNumber(Console& console);
char ReadOneCharacter(Console& console);
std::string ReadAnswer(Console& console);
void WaitForEnter(Console& console);

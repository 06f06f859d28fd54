// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Console dialogue: the screen, the keyboard and text files as every calculation sees them.
//
//   Sources       TextSource (keyboard or open text file), LineSource, Keyboard, TextFile
//   Screen        Console, ConsoleSetup, ClearScreen, WriteText, EndLine, WriteFixed,
//                 WriteInteger, WriteLine, WriteEmptyLines, WriteValueLine
//   Reading       ReadReal, ReadInteger, ReadChar, ReadText, SkipLine
//   Phrases       ReadRealNumber, ReadIntegerNumber, ReadOneCharacter, ReadAnswer, WaitForEnter
//
// In headers of their own, included here because the console is defined in their terms:
//   Stopping      shell/program_stop.h (any read or write may stop the program): ProgramStop,
//                 StopProgram, the exit statuses, CodeLocation, RunTimeError, the error codes,
//                 the errno mappings, EndProgram
//   Numbers       shell/number_text.h: ParseReal, ParseInteger (the syntaxes ReadReal and
//                 ReadInteger accept), FormatFixed (the text WriteFixed writes)
// A file that needs only the stop or the number texts includes that header alone.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

#include "shell/number_text.h"
#include "shell/program_stop.h"

// ---------------------------------------------------------------------------------------------
// Input sources. A source has a current line and a position in it; reads take characters from
// the position on. At the end of input Peek gives kEndOfInput.

constexpr int kEndOfInput = -1;

// A number's text is at most this long; a longer one is malformed, and is not read further.
constexpr std::size_t kLongestNumber = 4096;

class TextSource {
 public:
  virtual ~TextSource() = default;
  int Peek();      // next character (0..255), fetching more input when the line is used up
  void Advance();  // step over the character Peek gave

 protected:
  // Replaces the used-up buffer with the next part of the input; false at the end of input.
  virtual bool FetchMore(std::string& buffer) = 0;

 private:
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
};

// Lines typed at a terminal, each shown and corrected by a line editor while it is typed; false
// at the end of the keyboard input.
class LineSource {
 public:
  virtual ~LineSource() = default;
  virtual bool ReadLine(std::string& line) = 0;
};

// Standard input, one typed line at a time, each seen as its characters then CR LF. When the
// keyboard is not a terminal, each line taken is echoed to the screen as a terminal would show
// it. At a terminal the lines come from typedLines when it is given. The end of the keyboard
// input stops the program (kExitEndOfInput); a failed read is run-time error 100. Piped lines
// come in parts of at most kKeyboardPart characters, so that a line of any length takes bounded
// memory; each part is echoed as it is taken, the line end after the last one.
constexpr std::size_t kKeyboardPart = 4096;

class Keyboard : public TextSource {
 public:
  Keyboard(std::istream& in, std::ostream& screen, bool echo, LineSource* typedLines = nullptr);
  // The echo of a line taken in part has not ended its row yet.
  bool EchoRowOpen() const { return echo_ && lineOpen_; }

 protected:
  bool FetchMore(std::string& buffer) override;

 private:
  std::istream& in_;
  std::ostream& screen_;
  bool echo_;
  LineSource* typedLines_;
  bool lineOpen_ = false;
};

// A text file opened for reading by its bare name. Code 26 or the physical end of the file is
// the end of input. A failure to open or read is a run-time error; so is a name that is not a
// regular file once its links are followed (a folder, a FIFO, a device: error 5, found without
// waiting for the FIFO's writer or reading the device).
class TextFile : public TextSource {
 public:
  explicit TextFile(const std::string& name,
                    CodeLocation where = CodeLocation::Current());
  ~TextFile() override;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  void Close();  // closing twice is harmless

 protected:
  bool FetchMore(std::string& buffer) override;

 private:
  std::FILE* file_ = nullptr;
  bool sawEnd_ = false;
  CodeLocation where_;
};

// ---------------------------------------------------------------------------------------------
// The console: the screen every calculation writes to and the keyboard it reads from.

struct ConsoleSetup {
  bool screenIsTerminal = false;    // clear with ANSI sequences; otherwise a form feed
  bool keyboardIsTerminal = false;  // the terminal echoes; otherwise each line is echoed
  bool realTimeWaits = true;        // false: timed waits return at once (tests, fuzzing)
  LineSource* typedLines = nullptr; // at a terminal: the line editor the keyboard reads through
};

class Console {
 public:
  Console(std::istream& keys, std::ostream& screen, ConsoleSetup setup);
  std::ostream& Screen() { return screen_; }
  TextSource& Keys() { return keyboard_; }
  const Keyboard& KeyboardSource() const { return keyboard_; }
  const ConsoleSetup& Setup() const { return setup_; }
  void WaitMilliseconds(int ms);

 private:
  std::ostream& screen_;
  Keyboard keyboard_;
  ConsoleSetup setup_;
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

// ---------------------------------------------------------------------------------------------
// Reading, from the keyboard or a text file.

// A number is the next text between separators (codes up to 32), in the syntax of ParseReal
// or ParseInteger. A malformed number, or one longer than kLongestNumber, is run-time error 106;
// at the end of input the value is 0.
double ReadReal(TextSource& source);
std::int32_t ReadInteger(TextSource& source);
char ReadChar(TextSource& source);             // empty line: '\r'
std::string ReadText(TextSource& source);      // up to the next CR, at most 255 characters
void SkipLine(TextSource& source);             // past the next CR (and its LF), or a lone LF

// The dialogue phrases: each read discards the rest of its line.
double ReadRealNumber(Console& console);
std::int32_t ReadIntegerNumber(Console& console);
char ReadOneCharacter(Console& console);
std::string ReadAnswer(Console& console);
void WaitForEnter(Console& console);

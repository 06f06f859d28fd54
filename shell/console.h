// Console dialogue: the screen, the keyboard and text files as every calculation sees them.
//
//   Stopping      ProgramStop, StopProgram, RunTimeError, file error codes, EndProgram
//   Sources       TextSource (keyboard or open text file), LineSource, Keyboard, TextFile
//   Screen        Console, ClearScreen, WriteText, EndLine, WriteFixed, WriteInteger,
//                 WriteLine, WriteEmptyLines, WriteValueLine
//   Reading       ReadReal, ReadInteger, ReadChar, ReadText, SkipLine
//   Phrases       ReadRealNumber, ReadIntegerNumber, ReadOneCharacter, ReadAnswer, WaitForEnter
//   Numbers       ParseReal, ParseInteger, FormatFixed (pure, no console)
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

// ---------------------------------------------------------------------------------------------
// Stopping the program. Every way out of the program but the normal return of main is a
// ProgramStop: the entry point writes its line at the cursor and exits with its status.

struct ProgramStop {
  int status;
  std::string line;            // written as it stands, without clearing the screen
  bool screenFailed = false;  // the screen itself failed; its line went to standard error
};

// Exit statuses that are not run-time error codes.
constexpr int kExitNormal = 0;
constexpr int kExitGraphics = 1;     // the title card could not open its display
constexpr int kExitEndOfInput = 99;  // the answers on standard input ran out
inline constexpr std::string_view kEndOfKeyboard =
    "\nFim das respostas na entrada: programa encerrado.\n";

[[noreturn]] void StopProgram(int status, std::string line);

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
// within the project (the build maps the project folder away) and the line.
[[noreturn]] void RunTimeError(int code,
                               CodeLocation where = CodeLocation::Current());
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

// The way out: writes the stop's line at the cursor (on a fresh row when a piped line was
// echoed in part) and gives the exit status; 101 when the screen fails, now or before.
int EndProgram(Console& console, const ProgramStop& stop);

void ClearScreen(Console& console);
void WriteText(Console& console, std::string_view text);
void EndLine(Console& console);
void WriteFixed(Console& console, double x, int w, int d);
void WriteInteger(Console& console, long n);
void WriteLine(Console& console, std::string_view text);  // the text, then a line end
void WriteEmptyLines(Console& console, int count);
// label, x fixed-point with width w and d decimals, unit, line end.
void WriteValueLine(Console& console, std::string_view label, double x, int w, int d,
                    std::string_view unit);

// ---------------------------------------------------------------------------------------------
// Reading, from the keyboard or a text file.

// A malformed number, or one longer than kLongestNumber, is run-time error 106; at the end of
// input the value is 0.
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

// ---------------------------------------------------------------------------------------------
// Number texts.

// A real: [sign] digits [. digits] [E [sign] digits]; digits may be missing on either side of
// the point, but not everywhere when there is no point. Nothing if malformed or out of range.
std::optional<double> ParseReal(std::string_view text);
// An integer: [sign] (digits | $ hex digits), at most 2147483647 in magnitude.
std::optional<std::int32_t> ParseInteger(std::string_view text);

// Fixed-point text of x: the first 12 significant digits of its exact decimal value, rounded
// half away from zero to d decimals but at most 11 significant digits, right-aligned in w
// columns, the field growing when the text is longer. A non-finite x is a run-time error.
std::string FormatFixed(double x, int w, int d);

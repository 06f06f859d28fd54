// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console: input positions over the keyboard and text files, the screen writes and the
// reading operations of the dialogue.
#include "shell/console.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <istream>
#include <ostream>
#include <thread>

// ---------------------------------------------------------------------------------------------
// Input sources

int TextSource::Peek() {
  while (position_ >= buffer_.size()) {
    if (ended_) return kEndOfInput;
    buffer_.clear();
    position_ = 0;
    if (!FetchMore(buffer_)) {
      buffer_.clear();
      ended_ = true;
      return kEndOfInput;
    }
  }
  return static_cast<unsigned char>(buffer_[position_]);
}

void TextSource::Advance() {
  if (position_ < buffer_.size()) ++position_;
}

Keyboard::Keyboard(std::istream& in, std::ostream& screen, bool echo, LineSource* typedLines)
    : in_(in), screen_(screen), echo_(echo), typedLines_(typedLines) {}

namespace {

enum class PartEnd { kLineFeed, kEndOfInput, kMore };

// Takes the next part of a piped line from in: the characters up to the line feed (taken, not
// kept) or the end of input, but at most kKeyboardPart of them.
PartEnd TakeLinePart(std::streambuf& in, std::string& part) {
  part.clear();
  for (;;) {
    const int c = in.sbumpc();
    if (c == std::char_traits<char>::eof()) return PartEnd::kEndOfInput;
    if (c == '\n') return PartEnd::kLineFeed;
    part += static_cast<char>(c);
    if (part.size() == kKeyboardPart) {
      const int next = in.sgetc();
      if (next == std::char_traits<char>::eof()) return PartEnd::kEndOfInput;
      if (next != '\n') return PartEnd::kMore;
      in.sbumpc();
      return PartEnd::kLineFeed;
    }
  }
}

}  // namespace

bool Keyboard::FetchMore(std::string& buffer) {
  screen_.flush();  // the prompt is on the screen before the program waits
  if (typedLines_ != nullptr) {  // the line editor has shown the line as it was typed
    std::string typed;
    if (!typedLines_->ReadLine(typed)) StopProgram(kExitEndOfInput, std::string(kEndOfKeyboard));
    buffer = typed + "\r\n";
    return true;
  }
  PartEnd end = PartEnd::kEndOfInput;
  try {
    end = TakeLinePart(*in_.rdbuf(), buffer);
  } catch (const std::ios_base::failure&) {
    RunTimeError(kErrDiskRead);  // the input could not be read, which is not its end
  }
  if (end == PartEnd::kEndOfInput && buffer.empty() && !lineOpen_) {
    StopProgram(kExitEndOfInput, std::string(kEndOfKeyboard));
  }
  lineOpen_ = end == PartEnd::kMore;
  if (!lineOpen_ && !buffer.empty() && buffer.back() == '\r') buffer.pop_back();
  if (echo_) {
    screen_ << buffer;
    if (!lineOpen_) screen_ << '\n';
  }
  if (!lineOpen_) buffer += "\r\n";
  return true;
}

// Opened without waiting (a FIFO's open would wait for a writer), looked at, and only a regular
// file is read, in blocking mode again.
TextFile::TextFile(const std::string& name, CodeLocation where) : where_(where) {
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) RunTimeError(OpenErrorCode(errno), where_);
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int err = errno;
    close(fd);
    RunTimeError(OpenErrorCode(err), where_);
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    RunTimeError(kErrAccessDenied, where_);
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      (file_ = fdopen(fd, "rb")) == nullptr) {
    const int err = errno;
    close(fd);
    RunTimeError(OpenErrorCode(err), where_);
  }
}

TextFile::~TextFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void TextFile::Close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  if (std::fclose(file) != 0) RunTimeError(kErrDiskRead, where_);
}

bool TextFile::FetchMore(std::string& buffer) {
  if (sawEnd_ || file_ == nullptr) return false;
  char chunk[4096];
  const std::size_t got = std::fread(chunk, 1, sizeof chunk, file_);
  if (got == 0) {
    if (std::ferror(file_)) RunTimeError(kErrDiskRead, where_);
    sawEnd_ = true;
    return false;
  }
  buffer.assign(chunk, got);
  const std::size_t eof = buffer.find('\x1a');  // code 26 ends the data
  if (eof != std::string::npos) {
    buffer.resize(eof);
    sawEnd_ = true;
  }
  return !buffer.empty();
}

// ---------------------------------------------------------------------------------------------
// Screen

Console::Console(std::istream& keys, std::ostream& screen, ConsoleSetup setup)
    : screen_(screen),
      keyboard_(keys, screen, !setup.keyboardIsTerminal, setup.typedLines),
      setup_(setup) {}

void Console::WaitMilliseconds(int ms) {
  screen_.flush();
  if (setup_.realTimeWaits) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void ClearScreen(Console& console) {
  console.Screen() << (console.Setup().screenIsTerminal ? "\x1b[2J\x1b[H" : "\f");
}

void WriteText(Console& console, std::string_view text) { console.Screen() << text; }

void EndLine(Console& console) { console.Screen() << '\n'; }

void WriteFixed(Console& console, double x, int w, int d) {
  console.Screen() << FormatFixed(x, w, d);
}

void WriteInteger(Console& console, long n) { console.Screen() << n; }

void WriteLine(Console& console, std::string_view text) {
  WriteText(console, text);
  EndLine(console);
}

void WriteEmptyLines(Console& console, int count) {
  for (int k = 0; k < count; ++k) EndLine(console);
}

void WriteValueLine(Console& console, std::string_view label, double x, int w, int d,
                    std::string_view unit) {
  WriteText(console, label);
  WriteFixed(console, x, w, d);
  WriteLine(console, unit);
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// The text of the next number: separators (codes up to 32) skipped, then the characters up to
// the next separator. Empty at the end of input; nothing when it is longer than kLongestNumber,
// and then no more of it is taken.
std::optional<std::string> NumberText(TextSource& source) {
  int c = source.Peek();
  while (c != kEndOfInput && c <= 32) {
    source.Advance();
    c = source.Peek();
  }
  std::string text;
  while (c != kEndOfInput && c > 32) {
    if (text.size() == kLongestNumber) return std::nullopt;
    text += static_cast<char>(c);
    source.Advance();
    c = source.Peek();
  }
  return text;
}

}  // namespace

double ReadReal(TextSource& source) {
  const std::optional<std::string> text = NumberText(source);
  if (text && text->empty()) return 0;
  const std::optional<double> value = text ? ParseReal(*text) : std::nullopt;
  if (!value) RunTimeError(kErrInvalidNumber);
  return *value;
}

std::int32_t ReadInteger(TextSource& source) {
  const std::optional<std::string> text = NumberText(source);
  if (text && text->empty()) return 0;
  const std::optional<std::int32_t> value = text ? ParseInteger(*text) : std::nullopt;
  if (!value) RunTimeError(kErrInvalidNumber);
  return *value;
}

char ReadChar(TextSource& source) {
  const int c = source.Peek();
  if (c == kEndOfInput) return '\x1a';
  source.Advance();
  return static_cast<char>(c);
}

std::string ReadText(TextSource& source) {
  std::string text;
  for (int c = source.Peek(); c != kEndOfInput && c != '\r' && text.size() < 255;
       c = source.Peek()) {
    text += static_cast<char>(c);
    source.Advance();
  }
  return text;
}

void SkipLine(TextSource& source) {
  for (int c = source.Peek(); c != kEndOfInput; c = source.Peek()) {
    source.Advance();
    if (c == '\n') return;  // a line that ends with a line feed alone
    if (c == '\r') {
      if (source.Peek() == '\n') source.Advance();
      return;
    }
  }
}

double ReadRealNumber(Console& console) {
  const double value = ReadReal(console.Keys());
  SkipLine(console.Keys());
  return value;
}

std::int32_t ReadIntegerNumber(Console& console) {
  const std::int32_t value = ReadInteger(console.Keys());
  SkipLine(console.Keys());
  return value;
}

char ReadOneCharacter(Console& console) {
  const char c = ReadChar(console.Keys());
  SkipLine(console.Keys());
  return c;
}

std::string ReadAnswer(Console& console) {
  std::string text = ReadText(console.Keys());
  SkipLine(console.Keys());
  return text;
}

void WaitForEnter(Console& console) { SkipLine(console.Keys()); }

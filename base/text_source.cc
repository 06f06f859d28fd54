// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Input positions over the keyboard and text files, and the reading operations on them.
#include "base/text_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "base/number_fault.h"
#include "base/number_text.h"
#include "base/whole_file.h"

namespace {

// Where a malformed number is said to be raised (see ErrorSite), whoever reads it.
constexpr std::uint16_t kSegment = 0xF596;
constexpr ErrorSite kMalformedReal{kSegment, 0x00DB};
constexpr ErrorSite kMalformedInteger{kSegment, 0x00E3};

}  // namespace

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
  if (position_ >= buffer_.size()) return;
  if (buffer_[position_] == '\n') ++line_;
  ++position_;
}

// Only a regular file is read (OpenRegularFile), in blocking mode again.
TextFile::TextFile(const std::string& name, ErrorSite where) : where_(where), name_(name) {
  const RegularFile opened = OpenRegularFile(name);
  if (opened.fd < 0) {
    RunTimeError(opened.err != 0 ? OpenErrorCode(opened.err) : kErrAccessDenied, where_);
  }
  const int fd = opened.fd;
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

std::string TextFile::Place(std::size_t width) const {
  std::string place = name_ + ", linha " + std::to_string(Line());
  if (place.size() > width) place = name_;  // the name alone, on a narrow line
  return place.substr(0, width);
}

bool TextFile::AtPhysicalEnd() { return Peek() == kEndOfInput && !sawCode26_; }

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
    sawCode26_ = true;
  }
  return !buffer.empty();
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

// The text of the next number: separators (codes up to 32) skipped, then the characters up to
// the next separator. Empty at the end of input. A text longer than kLongestNumber is cut there,
// tooLong set, and no more of it is taken.
std::string NumberText(TextSource& source, bool& tooLong) {
  tooLong = false;
  int c = source.Peek();
  while (c != kEndOfInput && c <= 32) {
    source.Advance();
    c = source.Peek();
  }
  std::string text;
  while (c != kEndOfInput && c > 32) {
    if (text.size() == kLongestNumber) {
      tooLong = true;
      return text;
    }
    text += static_cast<char>(c);
    source.Advance();
    c = source.Peek();
  }
  return text;
}

// The refusal of a malformed number, with the line that says what was wrong and where.
NumberRefusal RefusalOf(TextSource& source, const std::string& text, bool tooLong,
                        NumberSyntax syntax, ErrorSite where) {
  const NumberFault fault = FaultOfNumber(text, syntax, tooLong);
  return {where,
          MalformedNumberLine(text, fault, [&](std::size_t width) { return source.Place(width); })};
}

[[noreturn]] void Stop(const NumberRefusal& refusal) {
  RunTimeError(kErrInvalidNumber, refusal.where, refusal.note);
}

// The next number's text, nothing at the end of input, or the refusal of a malformed one.
NumberOrRefusal<std::optional<double>> NextReal(TextSource& source) {
  bool tooLong = false;
  const std::string text = NumberText(source, tooLong);
  if (text.empty()) return {};
  const std::optional<double> value = tooLong ? std::nullopt : ParseReal(text);
  if (!value) return {{}, RefusalOf(source, text, tooLong, NumberSyntax::kReal, kMalformedReal)};
  return {value, std::nullopt};
}

}  // namespace

NumberOrRefusal<double> ReadRealOrRefusal(TextSource& source) {
  const NumberOrRefusal<std::optional<double>> next = NextReal(source);
  return {next.value.value_or(0), next.refusal};
}

std::optional<double> ReadRealIfAny(TextSource& source) {
  const NumberOrRefusal<std::optional<double>> next = NextReal(source);
  if (next.refusal) Stop(*next.refusal);
  return next.value;
}

double ReadReal(TextSource& source) { return ReadRealIfAny(source).value_or(0); }

NumberOrRefusal<std::int32_t> ReadIntegerOrRefusal(TextSource& source) {
  bool tooLong = false;
  const std::string text = NumberText(source, tooLong);
  if (text.empty()) return {};
  const std::optional<std::int32_t> value = tooLong ? std::nullopt : ParseInteger(text);
  if (!value) {
    return {0, RefusalOf(source, text, tooLong, NumberSyntax::kInteger, kMalformedInteger)};
  }
  return {*value, std::nullopt};
}

std::int32_t ReadInteger(TextSource& source) {
  const NumberOrRefusal<std::int32_t> read = ReadIntegerOrRefusal(source);
  if (read.refusal) Stop(*read.refusal);
  return read.value;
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

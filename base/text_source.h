// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Text read character by character: the keyboard and the data files alike.
//
//   Sources   TextSource (a current line and a position in it, and where its text comes from),
//             TextFile
//   Reading   ReadReal, ReadRealIfAny, ReadInteger, ReadChar, ReadText, SkipLine; a number or
//             its refusal: ReadRealOrRefusal, ReadIntegerOrRefusal
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "base/program_stop.h"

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
  int Line() const { return line_; }  // of the position, from 1: the line feeds passed, plus 1
  // Where the text at the position comes from, for a message about it, at most width
  // characters: a file and its line, or the prompt a typed answer follows.
  virtual std::string Place(std::size_t width) const = 0;

 protected:
  // Replaces the used-up buffer with the next part of the input; false at the end of input.
  virtual bool FetchMore(std::string& buffer) = 0;

 private:
  std::string buffer_;
  std::size_t position_ = 0;
  bool ended_ = false;
  int line_ = 1;
};

// A text file opened for reading by its bare name. Code 26 or the physical end of the file is
// the end of input. A failure to open or read is a run-time error; so is a name that is not a
// regular file once its links are followed (a folder, a FIFO, a device: error 5, found without
// waiting for the FIFO's writer or reading the device).
class TextFile : public TextSource {
 public:
  // where: the place its run-time errors name, that of the code that reads the file.
  TextFile(const std::string& name, ErrorSite where);
  ~TextFile() override;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  void Close();                                         // closing twice is harmless
  std::string Place(std::size_t width) const override;  // "NAME, linha L"
  // Nothing follows the position but the physical end of the file (no code 26): a number just
  // read there may have been cut short, since every line this program's files hold is ended.
  bool AtPhysicalEnd();

 protected:
  bool FetchMore(std::string& buffer) override;

 private:
  std::FILE* file_ = nullptr;
  bool sawEnd_ = false;
  bool sawCode26_ = false;
  ErrorSite where_;
  std::string name_;
};

// ---------------------------------------------------------------------------------------------
// Reading, from the keyboard or a text file.

// A number is the next text between separators (codes up to 32), in the syntax of ParseReal
// or ParseInteger. A malformed number, or one longer than kLongestNumber, is run-time error 106,
// with a line for standard error that names the source's place, the text and its likely fault
// (see base/number_fault.h); at the end of input the value is 0.
double ReadReal(TextSource& source);
// The same, but nothing at the end of input: for data where a value that is not there matters.
std::optional<double> ReadRealIfAny(TextSource& source);
std::int32_t ReadInteger(TextSource& source);

// What refused a malformed number: the site of its run-time error and the line that says what
// was wrong and where (base/number_fault.h), which the error would write on standard error.
struct NumberRefusal {
  ErrorSite where;
  std::string note;
};
// A number, or the refusal of its text (whose characters are taken all the same): for a reader
// that gives the user another chance instead of stopping. The run-time error, when wanted, is
// RunTimeError(kErrInvalidNumber, refusal.where, refusal.note).
template <typename Number>
struct NumberOrRefusal {
  Number value{};  // 0 (or nothing) at the end of input and for a refusal
  std::optional<NumberRefusal> refusal;
};
NumberOrRefusal<double> ReadRealOrRefusal(TextSource& source);
NumberOrRefusal<std::int32_t> ReadIntegerOrRefusal(TextSource& source);
char ReadChar(TextSource& source);         // empty line: '\r'
std::string ReadText(TextSource& source);  // up to the next CR, at most 255 characters
void SkipLine(TextSource& source);         // past the next CR (and its LF), or a lone LF

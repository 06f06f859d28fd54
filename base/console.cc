// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console: the keyboard, the screen writes and the phrases of the dialogue.
#include "base/console.h"

#include <istream>
#include <ostream>

Keyboard::Keyboard(std::istream& in, std::ostream& screen, bool echo, LineSource* typedLines,
                   AnswerTap* tap, const ScreenRow* row)
    : in_(in), screen_(screen), echo_(echo), typedLines_(typedLines), tap_(tap), row_(row) {}

namespace {

// Where a keyboard that cannot be read is said to raise its error (see ErrorSite).
constexpr ErrorSite kKeyboardUnreadable{0xF596, 0x004E};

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

// Only what the program wrote since the last line was taken can be a prompt: the further lines
// of an answer (empty lines skipped, a series typed under its heading) keep the prompt they had.
void Keyboard::NotePrompt() {
  if (row_ == nullptr || row_->Written() == seen_) return;
  const std::string& row = row_->Text().empty() ? row_->LastRow() : row_->Text();
  const std::size_t first = row.find_first_not_of(' ');
  prompt_ =
      first == std::string::npos ? "" : row.substr(first, row.find_last_not_of(' ') - first + 1);
}

std::string Keyboard::Place(std::size_t width) const {
  constexpr std::string_view kAnswerTo = "resposta a \"";
  constexpr std::string_view kCut = "...";
  if (prompt_.empty()) return std::string("resposta digitada").substr(0, width);
  std::string prompt = prompt_;
  if (kAnswerTo.size() + prompt.size() + 1 > width) {
    const std::size_t room =
        width > kAnswerTo.size() + kCut.size() + 1 ? width - kAnswerTo.size() - kCut.size() - 1 : 0;
    prompt = prompt.substr(0, room) + std::string(kCut);
  }
  return (std::string(kAnswerTo) + prompt + "\"").substr(0, width);
}

void Keyboard::FinishEchoedLine() {
  if (!EchoRowOpen()) return;
  std::string part;
  for (std::size_t echoed = 0; lineOpen_ && echoed < kLongestEchoedRest; echoed += part.size()) {
    PartEnd end = PartEnd::kEndOfInput;
    try {
      end = TakeLinePart(*in_.rdbuf(), part);
    } catch (const std::ios_base::failure&) {
      break;  // the keyboard fails on the way out: the row is ended as far as it goes
    }
    lineOpen_ = end == PartEnd::kMore;
    if (!lineOpen_ && !part.empty() && part.back() == '\r') part.pop_back();
    screen_ << part;
  }
  lineOpen_ = false;
  screen_ << '\n';
}

void Keyboard::RefuseLine() {
  if (tap_ != nullptr) tap_->LineRefused();
}

bool Keyboard::FetchMore(std::string& buffer) {
  screen_.flush();  // the prompt is on the screen before the program waits
  NotePrompt();
  if (row_ != nullptr) promptRow_ = row_->Text();
  if (typedLines_ != nullptr) {  // the line editor has shown the line as it was typed
    std::string typed;
    if (!typedLines_->ReadLine(typed)) StopProgram(kExitEndOfInput, std::string(kEndOfKeyboard));
    if (tap_ != nullptr) tap_->LineTaken(typed, true);
    buffer = typed + "\r\n";
    if (row_ != nullptr) seen_ = row_->Written();
    return true;
  }
  PartEnd end = PartEnd::kEndOfInput;
  try {
    end = TakeLinePart(*in_.rdbuf(), buffer);
  } catch (const std::ios_base::failure&) {
    RunTimeError(kErrDiskRead,
                 kKeyboardUnreadable);  // the input could not be read, which is not its end
  }
  if (end == PartEnd::kEndOfInput && buffer.empty() && !lineOpen_) {
    StopProgram(kExitEndOfInput, std::string(kEndOfKeyboard));
  }
  lineOpen_ = end == PartEnd::kMore;
  if (!lineOpen_ && !buffer.empty() && buffer.back() == '\r') buffer.pop_back();
  if (tap_ != nullptr) tap_->LineTaken(buffer, !lineOpen_);
  if (echo_) {
    screen_ << buffer;
    if (!lineOpen_) screen_ << '\n';
  }
  if (!lineOpen_) buffer += "\r\n";
  if (row_ != nullptr) seen_ = row_->Written();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Screen

Console::Console(std::istream& keys, std::ostream& screen, ConsoleSetup setup)
    : screen_(screen),
      keyboard_(keys, screen, !setup.keyboardIsTerminal, setup.typedLines, setup.answerTap,
                setup.row),
      setup_(setup) {}

void Console::WaitMilliseconds(int ms) {
  screen_.flush();
  setup_.clock->Wait(ms);
}

void ClearScreen(Console& console) {
  const bool ansi = console.Setup().screenIsTerminal && !console.Setup().screenIsDumb;
  console.Screen() << (ansi ? "\x1b[2J\x1b[H" : "\f");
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
// Phrases

namespace {

// A number read by read (ReadRealOrRefusal, ReadIntegerOrRefusal), the rest of its line
// discarded. At a terminal a malformed one is refused on the screen, and the row it was typed
// on is written again below, for the answer to be typed anew: what was answered before stays.
template <typename Read>
auto ReadNumberAgainIfMalformed(Console& console, Read read) {
  for (;;) {
    const auto number = read(console.Keys());
    if (!number.refusal) {
      SkipLine(console.Keys());
      return number.value;
    }
    if (!console.Setup().keyboardIsTerminal) {
      RunTimeError(kErrInvalidNumber, number.refusal->where, number.refusal->note);
    }
    SkipLine(console.Keys());
    console.KeyboardSource().RefuseLine();
    WriteText(console, number.refusal->note);
    WriteText(console, console.KeyboardSource().PromptRow());
  }
}

}  // namespace

double ReadRealNumber(Console& console) {
  return ReadNumberAgainIfMalformed(console, ReadRealOrRefusal);
}

std::int32_t ReadIntegerNumber(Console& console) {
  return ReadNumberAgainIfMalformed(console, ReadIntegerOrRefusal);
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

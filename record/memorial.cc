// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/memorial.h"

#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>

#include "base/standard_error.h"
#include "base/whole_file.h"
#include "record/markdown.h"
#include "record/rainfall_figure.h"
#include "record/sha256.h"

namespace {

constexpr std::size_t kLongestAnswer = 16 * kKeyboardPart;  // characters of a line kept

// A write of the record or of its figure that failed: its line said on standard error, and the
// program stopped with the screen as it is.
[[noreturn]] void StopForFailedWrite(const std::string& line) {
  SayOnStandardError(line);
  throw ProgramStop{kExitRecordWriteFailed, "", true};
}

std::string WorkingFolder() {
  char path[PATH_MAX];
  return getcwd(path, sizeof path) != nullptr ? std::string(path) : std::string("(desconhecida)");
}

// The figure's file beside the record: "obra-secao-N.svg" for "obra.md", "obra.secao-N.svg" for
// "obra" (or any name without ".md"), so that two records never share a figure's name.
std::string FigurePath(const std::string& record, int section) {
  const std::string number = std::to_string(section) + ".svg";
  if (record.ends_with(".md")) return record.substr(0, record.size() - 3) + "-secao-" + number;
  return record + ".secao-" + number;
}

// 12 hexadecimal digits drawn at random (the clock's nanoseconds and the process where the system
// has no random bytes to give): two sessions, even of one second, never share one.
std::string NewSessionId() {
  std::uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    bits = static_cast<std::uint64_t>(now.tv_nsec) * 1000003u ^
           static_cast<std::uint64_t>(now.tv_sec) << 20 ^ static_cast<std::uint64_t>(getpid());
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int k = 0; k < 12; ++k, bits >>= 4) id += kHex[bits & 0xF];
  return id;
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string RecordTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S %z", &local);
  return text;
}

Memorial::Memorial(RecordFile file, MemorialSetup setup, std::string session)
    : file_(std::move(file)), setup_(std::move(setup)), session_(std::move(session)) {}

void Memorial::LineTaken(std::string_view text, bool lineEnds) {
  // A line of any length is kept in bounded memory: its first kLongestAnswer characters, far
  // more than any answer the dialogues look at (a number longer than kKeyboardPart is malformed).
  partial_.append(text.substr(0, kLongestAnswer - std::min(partial_.size(), kLongestAnswer)));
  if (!lineEnds) return;
  answers_.push_back(std::move(partial_));
  partial_.clear();
}

// A refused line answered nothing: a replay, whose answers are piped, must not meet it.
void Memorial::LineRefused() {
  if (partial_.empty() && !answers_.empty()) answers_.pop_back();
}

void Memorial::CalculationChosen(int option) {
  static_cast<void>(option);
  // The menu's answer is the last line taken: the calculation's answers start with it.
  if (!answers_.empty()) answers_.erase(answers_.begin(), answers_.end() - 1);
  abcAtStart_ = ReadWholeFile(kConstantsFile).bytes;
}

void Memorial::Append(const std::string& text) {
  if (const int err = file_.Append(text, setup_.durable)) {
    StopForFailedWrite(RecordErrorLine(setup_.path, "escrito", err));
  }
}

void Memorial::AppendSection(const std::function<std::string(const SectionFrame&)>& writer) {
  // The record is this session's from the reading of the last number to the section's end, so
  // that a session running at the same time takes the next number, and another figure.
  const RecordFile::Hold turn = file_.TakeTurn();
  const SectionFrame frame{file_.Now().lastNumber + 1, RecordTime(), session_, answers_,
                           abcAtStart_};
  // Fingerprinted as written: an answer's stray bytes already replaced.
  const std::string section = WellFormedUtf8(writer(frame));
  Append(section + SectionEnd(frame.number, section) + "\n");
}

void Memorial::RainfallEquationDerived(const RainfallDerivation& derivation) {
  AppendSection([&](const SectionFrame& frame) {
    const std::string figure = FigurePath(setup_.path, frame.number);
    const std::string svg = RainfallCurveSvg(derivation);
    if (const int err = WriteFigureFile(figure, svg, setup_.durable)) {
      StopForFailedWrite(FigureErrorLine(figure, err));
    }
    return RainfallSection(frame, derivation, {BaseName(figure), Sha256Hex(svg)});
  });
}

void Memorial::CatchmentCalculated(const CatchmentCalculation& calculation) {
  AppendSection([&](const SectionFrame& frame) {
    return CatchmentSection(frame, calculation, setup_.criteria);
  });
}

void Memorial::ReachSized(const ReachSizing& reach) {
  AppendSection(
      [&](const SectionFrame& frame) { return ReachSection(frame, reach, setup_.criteria); });
}

void Memorial::CalculationRecorded(std::vector<std::string> inputLines,
                                   const std::function<std::string(const SectionFrame&)>& writer) {
  answers_ = std::move(inputLines);
  abcAtStart_ = ReadWholeFile(kConstantsFile).bytes;
  AppendSection(writer);
}

std::optional<Memorial> OpenMemorial(MemorialSetup setup, int& status) {
  int err = 0;
  // The sections go on from the number of the last already in the record.
  std::optional<RecordFile> file = RecordFile::Open(setup.path, err, setup.durable);
  if (!file) {
    SayOnStandardError(RecordErrorLine(setup.path, "aberto", err));
    status = kExitRecordNotOpened;
    return std::nullopt;
  }
  SessionStart start{
      RecordTime(),       NewSessionId(),
      setup.version,      WorkingFolder(),
      setup.criteriaFile, setup.criteriaFile.empty() ? "" : Sha256Hex(setup.criteriaBytes),
      setup.criteria,     {}};
  for (const char* name : kRecordedFiles) start.files.push_back({name, FileSha256(name)});
  const RecordFile::Hold turn = file->TakeTurn();
  // A record that does not end its last line (cut short) gets one, so that the header begins
  // a line of its own.
  std::string header = WellFormedUtf8(SessionHeader(start));  // a folder's name may be Latin-1
  const RecordFile::Contents before = file->Now();
  if (!before.empty && !before.lastLineEnded) header = "\n\n" + header;
  // The header reaches the disk with the first section: a session that completes nothing
  // loses nothing by a crash.
  if (const int failed = file->Append(header, false)) {
    SayOnStandardError(RecordErrorLine(setup.path, "escrito", failed));
    status = kExitRecordWriteFailed;
    return std::nullopt;
  }
  return Memorial(std::move(*file), std::move(setup), start.id);
}

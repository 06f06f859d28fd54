// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzer for a whole session: arbitrary bytes typed at the menu and in every dialogue, with the
// title card's wait stubbed and the calculation record kept. Every session must end when its
// input ends, with one of the program's own exit statuses; no figure on the screen may be
// infinite or undefined; and the record must read back whole: every section with its end
// marker, its fingerprint, its answers and its abc, and valid UTF-8 throughout.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/main_menu.h"
#include "base/console.h"
#include "base/whole_file.h"
#include "record/markdown.h"
#include "record/memorial.h"
#include "record/record_reader.h"
#include "record/sections.h"

namespace {

namespace fs = std::filesystem;

// Each input runs in the same scratch folder, with the shipped data files and a known abc. A
// data file that a full disk keeps from being copied is missing for the sessions (error 2).
bool EnterScratchFolder() {
  const fs::path folder = fs::temp_directory_path() / ("drenagem-fuzz-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(DRENAGEM_DATA_DIR)) {
    if (entry.path().extension() == ".TXT") {
      std::error_code full;
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing, full);
    }
  }
  fs::current_path(folder);
  return true;
}

// Every status the program documents for a session, a full disk or a lost file included; the
// floating-point errors 205 and 207 are faults of the calculations and never allowed.
bool Allowed(int status) {
  switch (status) {
    case kExitNormal:
    case kExitGraphics:
    case kExitEndOfInput:
    case kErrFileNotFound:
    case kErrPathNotFound:
    case kErrTooManyFiles:
    case kErrAccessDenied:
    case kErrDiskRead:
    case kErrDiskWrite:
    case kErrInvalidNumber:
    case kErrOutOfMemory:
    case kExitRecordWriteFailed: return true;
    default: return false;
  }
}

// A printed "nan" or "inf" standing as a word of its own (not inside a Portuguese word).
bool ShowsNonFinite(const std::string& text) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  for (const char* word : {"nan", "inf", "NAN", "INF", "NaN", "Inf"}) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const bool before = at > 0 && letter(text[at - 1]);
      const bool after =
          at + 3 < text.size() && letter(text[at + 3]) && text.compare(at, 8, "infinity") != 0;
      if (!before && !after) return true;
    }
  }
  return false;
}

// The record read back as a replay reads it: whole, in UTF-8, each section complete, unedited
// and replayable.
bool RecordReadsBack(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path).bytes;
  if (!bytes) return false;
  const std::string& text = *bytes;
  if (WellFormedUtf8(text) != text) return false;
  const Record record = ReadRecord(text);
  if (record.sessions.size() != 1) return false;
  for (const RecordedSection& section : record.sections) {
    if (!section.complete || !MarkerFits(section.text, section.digest) || !section.answers ||
        !section.abcFound) {
      return false;
    }
  }
  return true;
}

constexpr const char* kRecord = "memorial.md";

// The screen without the lines that refuse a malformed number typed at a terminal: they quote
// the answer as it was typed ("inf" among them), which is no figure of the program's.
std::string WithoutRefusals(std::string text) {
  constexpr std::string_view kRefusal = "drenagem: ";
  for (std::size_t at = text.find(kRefusal); at != std::string::npos;
       at = text.find(kRefusal, at)) {
    const std::size_t end = text.find('\n', at);
    text.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = EnterScratchFolder();
  (void)ready;
  std::ofstream("abc", std::ios::binary) << "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
  std::istringstream keys(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream screen;
  // A terminal keyboard: nothing is echoed, so the screen holds only the program's own text.
  InstantClock clock;
  std::remove(kRecord);
  int refused = 0;
  std::optional<Memorial> memorial =
      OpenMemorial({kRecord, "fuzz", DefaultCriteria(), "", true, ""}, refused);
  if (!memorial) return 0;  // a full disk: nothing to check of the record
  ConsoleSetup setup{false, true, &clock};
  setup.answerTap = &*memorial;
  Console console(keys, screen, setup);
  int status = -1;
  try {
    RunMainMenu(console, *memorial);
  } catch (const ProgramStop& stop) {
    status = stop.status;
  }
  if (!Allowed(status)) std::abort();
  if (ShowsNonFinite(WithoutRefusals(screen.str()))) std::abort();
  if (status != kExitRecordWriteFailed && !RecordReadsBack(kRecord)) std::abort();
  return 0;
}

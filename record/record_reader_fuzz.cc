// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzer for reading a record back: any bytes, as a record edited by hand, cut, or made up, are
// read in time linear in their size (libFuzzer's -timeout catches a reader that is not) into
// sessions and sections that stand in the order of their lines, each section's text beginning
// with its heading line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/record_reader.h"
#include "record/sections.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Record record = ReadRecord(text);
  int line = 0;
  for (const RecordedSection& section : record.sections) {
    if (section.line <= line || !section.text.starts_with(kSectionHeading)) std::abort();
    if (section.session >= static_cast<int>(record.sessions.size())) std::abort();
    line = section.line;
  }
  line = 0;
  for (const RecordedSession& session : record.sessions) {
    if (session.line <= line) std::abort();
    line = session.line;
  }
  return 0;
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A record read back: its sessions with the fingerprints they started from, and its sections
// with their text, their end marker, the answers that led to them and abc as they found it.
//
//   RecordedSession    where a session's header is and the files it fingerprinted
//   RecordedSection    one section as the record holds it
//   ReadRecord         the whole record
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "record/criteria_record.h"
#include "record/sections.h"

struct RecordedSession {
  int line = 0;  // of its heading, from 1
  std::string time;
  std::string id;  // empty in a record written before sessions had one
  std::vector<FileFingerprint> files;
  // The criteria its header lists (none in a record of 1.1.0 or earlier, which lists none).
  std::vector<CriterionEntry> criteria;
};

struct RecordedSection {
  int line = 0;    // of its heading, from 1
  int number = 0;  // as its heading gives it
  // The index of its session: the one its heading names, or (a record written before headings
  // named one) the one whose header stands above it; -1: none.
  int session = -1;
  std::string sessionId;  // as its heading names it; empty when it names none
  std::string kind;       // "Bacia", ...
  std::string time;       // as its heading gives it
  std::string text;       // from its heading to its end marker, the marker not included
  bool complete = false;  // the end marker was found
  int endNumber = 0;      // the number the end marker gives
  std::string digest;     // as the end marker gives it
  std::optional<std::vector<std::string>> answers;
  bool abcFound = false;           // the block of abc (or the note of its absence) was found
  std::optional<std::string> abc;  // abc's bytes, when it existed
  // A network's catalog of diameters, when the section gives it: DIAMETROS.TXT's bytes, or
  // nothing for the program's standard catalog.
  bool catalogFound = false;
  std::optional<std::string> catalog;
};

// A line that is not blank between a section's end marker and the next heading: text the
// program did not write, which a reader would take for part of the record.
struct StrayLine {
  int line = 0;  // from 1
  std::string text;
};

struct Record {
  std::vector<RecordedSession> sessions;
  std::vector<RecordedSection> sections;
  std::vector<StrayLine> stray;
};

Record ReadRecord(const std::string& text);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the replay checks of a recorded section besides running it again: its text against the
// one the program writes again, its heading against its place in the record, its figures
// against the files beside the record. Pure functions of texts; the running is replay.cc's.
//
//   FirstDifference    the first field in which two sections' texts differ
//   KindDifference     the kind in the heading, recorded against redone
//   SessionFault       the session a heading names, none of the record's
//   NumberingChecker   gaps, repeats and reordering of the sections' numbers
//   TimeChecker        a heading's time against its session's start and its predecessor's
//   FigureFault        a figure beside the record missing or not the one the section names
//   RelabelOrigins     the origins of the redone limits named as the record names them
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "record/record_reader.h"

// Nothing when the texts are the same line for line, but for what the program varies from run
// to run: the heading line (number and time, checked apart) and the file named by a figure's
// link (checked apart, by FigureFault). Otherwise the field (a table row's name and column) or
// the line, with both values.
std::optional<std::string> FirstDifference(const std::string& recorded, const std::string& redone);

// "«título — tipo»: registrado Trecho, refeito Bacia", or nothing.
std::optional<std::string> KindDifference(const RecordedSection& recorded,
                                          const RecordedSection& redone);

// "«título — sessão»: ...", or nothing: a heading that names a session names one whose header
// the record holds (all the rest of a heading is the number, the kind and the time).
std::optional<std::string> SessionFault(const RecordedSection& section, const Record& record);

// The numbers of the sections, in the order the record holds them, go 1, 2, 3, ...; each
// section's fault, if any: a number that is not that of its end marker, a repeat, a gap (a
// section removed), a number out of order.
class NumberingChecker {
 public:
  std::optional<std::string> Next(const RecordedSection& section);

 private:
  int last_ = 0;
  std::set<int> seen_;
};

// A section's time is a valid time, not before its session's start nor before the section of
// the same session before it.
class TimeChecker {
 public:
  std::optional<std::string> Next(const RecordedSection& section, const Record& record);

 private:
  std::map<int, long long> lastOfSession_;  // seconds since 1970, by session
};

// The time "YYYY-MM-DD HH:MM:SS +hhmm" in seconds since 1970 (UTC); nothing when malformed.
std::optional<long long> SecondsOf(const std::string& time);

// Each figure the section links to (a file beside the record, in folder) is there with the
// SHA-256 the section writes for it; otherwise what is wrong, naming the figure.
std::optional<std::string> FigureFault(const RecordedSection& section, const std::string& folder);

// In a redone text, each "`file`, linha N" of a limit read from line N of file (the criteria
// file the replay wrote) becomes origins[N - 1], the origin the record gives that limit.
std::string RelabelOrigins(std::string text, const std::string& file,
                           const std::vector<std::string>& origins);

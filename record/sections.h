// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Markdown of the record: the header of a session and one section per calculation
// completed, in proper Portuguese. Each section ends, once written out, with a marker that holds
// the SHA-256 of its text (SectionEnd): what the replay requires of a complete section.
//
//   SessionStart       what a session starts from: time, version, folder, criteria, files
//   SessionHeader      its Markdown
//   SectionFrame       number, time, the answers that led to it, abc as it started
//   RainfallSection    option 1: the series, the tables' values, A, B, C, a table of i
//   CatchmentSection   option 2: the data, the formula and why, Ti, i, Q, the checks
//   ReachSection       option 3: contributions, the reach, every trial, the end, the checks
//   ChecksTable        the design checks of a result
//   SectionEnd         the marker closing a section's text
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catchment/catchment_log.h"
#include "checks/design_checks.h"
#include "conduit/reach_log.h"
#include "rainfall/gauge_derivation.h"

struct FileFingerprint {
  std::string name;
  std::optional<std::string> sha256;  // nothing: missing or not a regular file
};

struct SessionStart {
  std::string time;                    // "YYYY-MM-DD HH:MM:SS +hhmm", local
  std::string id;                      // 12 hexadecimal digits, drawn at random
  std::string version;                 // "X.Y.Z"
  std::string folder;                  // the working folder
  std::string criteriaFile;            // empty: the program's defaults
  std::vector<FileFingerprint> files;  // the data tables and abc
};

std::string SessionHeader(const SessionStart& start);

struct SectionFrame {
  int number = 0;  // of the section in the record, from 1
  std::string time;
  std::string session;                    // the id of the session that wrote it
  std::vector<std::string> answers;       // from the menu choice to the calculation's end
  std::optional<std::string> abcAtStart;  // abc's bytes when the calculation began
};

// Each section's heading names its session, "## Seção N — KIND · TIME · sessão ID", and the
// session's heading ends with " (ID)": sessions that ran at the same time on one record, their
// sections interleaved, are told apart.
inline constexpr std::string_view kSessionOfSection = " · sessão ";

// The figure of the curve is in the file named figure, beside the record.
std::string RainfallSection(const SectionFrame& frame, const RainfallDerivation& derivation,
                            const std::string& figure);
std::string CatchmentSection(const SectionFrame& frame, const CatchmentCalculation& catchment,
                             const DesignCriteria& criteria);
std::string ReachSection(const SectionFrame& frame, const ReachSizing& reach,
                         const DesignCriteria& criteria);

std::string ChecksTable(const std::vector<DesignCheck>& checks);

// The texts that frame a section, which the replay looks for.
inline constexpr std::string_view kSectionHeading = "## Seção ";
inline constexpr std::string_view kSectionEndStart = "<!-- fim da seção ";
inline constexpr std::string_view kSessionHeading = "# Memorial de cálculo — sessão de ";
// The SHA-256 of a section's text but its heading line (number and time): what replay compares.
std::string DigestOfSection(const std::string& text);
// "<!-- fim da seção N · sha256 HEX -->\n" for the section's text.
std::string SectionEnd(int number, const std::string& text);

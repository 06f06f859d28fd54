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
  std::string criteriaSha256;          // of the criteria file's bytes as read
  DesignCriteria criteria;             // in force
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

// A figure beside the record: its file's name and the SHA-256 of its bytes, which the section
// writes (so its marker covers them) and the replay checks the file against.
struct FigureFile {
  std::string name;
  std::string sha256;
};
inline constexpr std::string_view kFigureDigestStart = "SHA-256 da figura: `";

// The figure of the curve is in the file figure names, beside the record.
std::string RainfallSection(const SectionFrame& frame, const RainfallDerivation& derivation,
                            const FigureFile& figure);
std::string CatchmentSection(const SectionFrame& frame, const CatchmentCalculation& catchment,
                             const DesignCriteria& criteria);
std::string ReachSection(const SectionFrame& frame, const ReachSizing& reach,
                         const DesignCriteria& criteria);

std::string ChecksTable(const std::vector<DesignCheck>& checks);
// The checks of several results in one table, each row led by the name of its result (a reach
// of a network) under the heading nameHeading.
struct NamedChecks {
  std::string name;
  std::vector<DesignCheck> checks;
};
std::string ChecksTable(const std::vector<NamedChecks>& results, std::string_view nameHeading);

// The texts that frame a section, which the replay looks for.
inline constexpr std::string_view kSectionHeading = "## Seção ";
inline constexpr std::string_view kSectionEndStart = "<!-- fim da seção ";
inline constexpr std::string_view kSessionHeading = "# Memorial de cálculo — sessão de ";
// "<!-- fim da seção N · sha256 HEX -->\n": the SHA-256 of the section's whole text, its heading
// included. It catches a slip of the hand, never a deliberate edit (anyone can compute it again):
// the replay is what finds a changed figure or input.
std::string SectionEnd(int number, const std::string& text);
// Whether digest is that of a section's text: of the whole text, or (records written by 1.1.0
// and earlier) of the text but its heading line.
bool MarkerFits(const std::string& text, std::string_view digest);

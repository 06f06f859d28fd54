// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation record ("memorial de calculo") of a session: a Markdown file that grows by one
// header per session and one section per calculation completed, each written whole and flushed
// to the disk as soon as its calculation completes. It hears the answers the keyboard takes
// (AnswerTap) and what each dialogue completed (CalculationLog); the screens never see it.
//
//   MemorialSetup    the record's file, the program's version, the criteria in force
//   Memorial         the observer; OpenMemorial writes the session's header
//   kRecordedFiles   the files whose fingerprints a session starts with
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/console.h"
#include "checks/design_criteria.h"
#include "record/calculation_log.h"
#include "record/record_file.h"
#include "record/sections.h"

inline constexpr const char* kRecordedFiles[] = {"GUMBEL.TXT", "PORC1H.TXT", "PORC6MIN.TXT", "abc"};

struct MemorialSetup {
  std::string path;
  std::string version;
  DesignCriteria criteria;
  std::string criteriaFile;   // empty: the defaults
  bool durable = true;        // each piece flushed to the disk; not a replay's scratch record
  std::string criteriaBytes;  // the criteria file's, as read
};

class Memorial : public CalculationLog, public AnswerTap {
 public:
  Memorial(RecordFile file, MemorialSetup setup, std::string session);

  void LineTaken(std::string_view text, bool lineEnds) override;
  void LineRefused() override;
  void CalculationChosen(int option) override;
  void RainfallEquationDerived(const RainfallDerivation& derivation) override;
  void CatchmentCalculated(const CatchmentCalculation& calculation) override;
  void ReachSized(const ReachSizing& reach) override;
  // A calculation that is not a dialogue of the menu (a network sized from its table): its
  // input lines stand for the answers, and writer gives its section's text for its frame.
  void CalculationRecorded(std::vector<std::string> inputLines,
                           const std::function<std::string(const SectionFrame&)>& writer);
  // The criteria the sections' design checks are under.
  const DesignCriteria& Criteria() const { return setup_.criteria; }

 private:
  // Writes text whole and flushed; a failure is said on standard error and stops the program
  // with kExitRecordWriteFailed (a ProgramStop that leaves the screen as it is).
  void Append(const std::string& text);
  // The section writer gives for the next number, written with its end marker.
  void AppendSection(const std::function<std::string(const SectionFrame&)>& writer);

  RecordFile file_;
  MemorialSetup setup_;
  std::string session_;               // the session's id
  std::vector<std::string> answers_;  // since the menu choice
  std::string partial_;               // a line taken in parts, so far
  std::optional<std::string> abcAtStart_;
};

// The record opened and the session's header written; nothing when the file cannot be opened
// (its line on standard error, the status in status) or the header cannot be written.
std::optional<Memorial> OpenMemorial(MemorialSetup setup, int& status);

// The local time as the record writes it: "YYYY-MM-DD HH:MM:SS +hhmm".
std::string RecordTime();

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogue of a cross-section, one shape for every section: the two values of a trial
// typed (one kept from trial to trial, the other typed in each), the trial's screen on a clear
// screen (the velocity, the velocity tables and the other values, or the lines in their place),
// its Te given back, and the two closing questions; trials repeat until two noes.
//
//   TypedValue, TrialDialogue   what a section types and asks, as data
//   DitchDialogue               the dialogue of a ditch: its base kept, the slope typed
//   RunTrials                   the loop of trials; gives them in the order tried
//   ResultsScreen               the velocity label and the values shown after the tables
//   ShowTrial                   a trial's results, or the failed-trial lines
//   WriteTrialResults           the results: velocity, tables, the values shown
//   WriteFailedTrial            the lines of a trial whose velocity was not found
//   AskForNextTrial             the two closing questions
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "conduit/reach_trial.h"
#include "conduit/section_trial.h"
#include "conduit/velocity_tables.h"

// A value typed for the trials: its prompt, written again after its refusal until the value
// lies in the domain of the formulas.
struct TypedValue {
  std::string_view prompt;
  std::string_view refusal;
  bool zeroAccepted = false;    // the domain is >= 0 (the trapezoid's base), otherwise > 0
  bool clearFirst = true;       // the screen is cleared before the prompt
  bool emptyLineAfter = false;  // an empty line follows the answer (the gallery's diameter)
};

// The two closing questions of a trial, after three empty lines: the first counts every answer
// but N or n as a yes; when it is a no, the screen is cleared for the second, which counts only
// S or s as a yes. After two noes the screen is cleared and the dialogue ends.
enum class NextTrial { kChangeFirst, kChangeSecond, kFinished };
NextTrial AskForNextTrial(Console& console, std::string_view firstQuestion,
                          std::string_view secondQuestion);

// A section's dialogue. The kept value is typed in the first trial and again after the yes
// named by retypeKept; the varied value in every trial, after the guide's lines.
struct TrialDialogue {
  TypedValue kept;    // the ditches' base, the gallery's slope
  TypedValue varied;  // the ditches' slope, the gallery's diameter
  std::string_view firstQuestion = {};
  std::string_view secondQuestion = {};
  NextTrial retypeKept = NextTrial::kChangeFirst;
  // Lines written above the varied value's prompt, from the kept value (the gallery's minimum
  // diameter and the commercial diameters); none when empty.
  std::function<void(Console& console, double kept)> guide = {};
};

// The ditches' dialogue: the base as given, kept; the slope typed in every trial; "Outro valor
// para a base (S/N) ?" types the base again, "Outro valor de declividade (S/N) ?" the slope.
TrialDialogue DitchDialogue(TypedValue base);

// The trials of a section, in the order tried. showTrial(kept, varied), the section's hook, runs
// the trial, writes its screen on the screen just cleared (ShowTrial for a section whose trial
// ends as its passes end, a function of its own for a section with verdicts of its own: the
// gallery's ShowDiameterTrial) and gives the trial in the shared terms.
std::vector<ReachTrial> RunTrials(
    Console& console, const TrialDialogue& dialogue,
    const std::function<ReachTrial(double kept, double varied)>& showTrial);

// The results of a section's trials: "velocityLabel Vm m/s" (width 9, 6 decimals), the
// invitation to the velocity tables, the tables, a clear screen, then the values, an empty line
// between two.
template <typename Results>
struct ResultsScreen {
  std::string_view velocityLabel;
  std::span<const ShownValue<Results>> values;
};

template <typename Results>
void WriteTrialResults(Console& console, const Results& trial,
                       const ResultsScreen<Results>& screen) {
  ShowTrialVelocity(console, screen.velocityLabel, trial.Vm);
  for (std::size_t k = 0; k < screen.values.size(); ++k) {
    const ShownValue<Results>& line = screen.values[k];
    if (k > 0) EndLine(console);
    WriteValueLine(console, line.label, trial.*line.value, line.width, line.decimals, line.unit);
  }
}

// The lines of a trial that gave no results, in place of the results.
void WriteFailedTrial(Console& console, TrialOutcome outcome);

// The screen of a trial that ends as its passes end: its results when they settled, else the
// failed-trial lines. A section whose trials end in verdicts of their own (the gallery's pipe
// too small, its normal depth) writes a screen of its own in place of this one from
// WriteTrialResults and WriteFailedTrial.
template <typename Results>
void ShowTrial(Console& console, const Results& trial, const ResultsScreen<Results>& screen) {
  if (trial.outcome != TrialOutcome::kSettled) {
    WriteFailedTrial(console, trial.outcome);
    return;
  }
  WriteTrialResults(console, trial, screen);
}

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogue of a trapezoidal ditch: its base kept, its slopes tried, each trial's screen.
#include "conduit/section.h"

#include "conduit/reach_trial.h"
#include "conduit/trapezoidal_ditch.h"
#include "conduit/trial_dialogue.h"

namespace {

constexpr ResultsScreen<TrapezoidalResults> kScreen = {"O valor da velocidade eh: V = ",
                                                       kTrapezoidalShownValues};

}  // namespace

std::vector<ReachTrial> SizeTrapezoidalDitch(Console& console, double n, double L, double Q) {
  // the base prompt is not on a cleared screen: after a yes to the base question it follows the
  // answer, below the results of the trial before
  const TrialDialogue dialogue =
      DitchDialogue({.prompt = "Entre com o valor da base menor da secao trapezoidal, em metros: ",
                     .refusal = "A base nao pode ser negativa.",
                     .zeroAccepted = true,
                     .clearFirst = false});
  return RunTrials(console, dialogue, [&](double b, double S) {
    const TrapezoidalResults trial = TrapezoidalTrial(n, L, Q, b, S);
    ShowTrial(console, trial, kScreen);
    return TrialOfTrapezoid(b, S, trial);
  });
}

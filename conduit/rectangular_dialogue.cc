// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogue of a rectangular ditch: its base kept, its slopes tried, each trial's screen.
#include "conduit/section.h"

#include "conduit/reach_trial.h"
#include "conduit/rectangular_ditch.h"
#include "conduit/trial_dialogue.h"

namespace {

constexpr ResultsScreen<RectangularResults> kScreen = {"O valor da velocidade eh : V = ",
                                                       kRectangularShownValues};

}  // namespace

std::vector<ReachTrial> SizeRectangularDitch(Console& console, double n, double L, double Q) {
  const TrialDialogue dialogue = DitchDialogue(
      {"Entre com o valor da base da vala, em metros: ", "A base deve ser maior que zero."});
  return RunTrials(console, dialogue, [&](double b, double S) {
    const RectangularResults trial = RectangularTrial(n, L, Q, b, S);
    ShowTrial(console, trial, kScreen);
    return TrialOfRectangle(b, S, trial);
  });
}

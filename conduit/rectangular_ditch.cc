// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/rectangular_ditch.h"

#include "conduit/ditch_height.h"
#include "conduit/section.h"
#include "conduit/trial_dialogue.h"

namespace {

// Constant of the first velocity estimate, m/s at n = Q = S = 1 (the trapezoid's is 0.61). Kept
// as written: the number of passes and so the last digits depend on it. Manning gives exactly
// 8^-0.25 = 0.595 for a rectangle twice as wide as deep.
constexpr double kFirstEstimate = 0.58;

// The results of a trial: the velocity, then after the velocity tables these values.
constexpr ShownValue<RectangularResults> kShownValues[] = {
    {"O raio hidraulico vale: Rh = ", &RectangularResults::Rh, 8, 6, "m"},
    {"A altura da LAMINA DAGUA vale ", &RectangularResults::h, 6, 3, "m"},
    {"Para enchimento maximo <= 90% Htotal, a altura da vala sera: ",
     &RectangularResults::Htotal, 6, 3, "m"},
    {"O valor de te vale ", &RectangularResults::Te, 8, 3, "min"},
};
constexpr ResultsScreen<RectangularResults> kScreen = {"O valor da velocidade eh : V = ",
                                                       kShownValues};

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
RectangularResults RunRectangularPass(double n, double Q, double b, double S, double V) {
  RectangularResults pass;
  // wetted area Aw = Q / V, m2
  const double Aw = Q / V;
  // water depth h = Aw / b, m
  pass.h = Aw / b;
  // hydraulic radius Rh = b * h / (2 * h + b), m
  pass.Rh = (b * pass.h) / (2 * pass.h + b);
  pass.Vm = ManningVelocity(pass.Rh, S, n);
  return pass;
}

}  // namespace

RectangularResults RectangularTrial(double n, double L, double Q, double b, double S) {
  return RunSectionTrial<RectangularResults>(
      kFirstEstimate, n, L, Q, S, [&](double V) { return RunRectangularPass(n, Q, b, S, V); },
      DeriveDitchHeight<RectangularResults>, kShownValues);
}

std::vector<ReachTrial> SizeRectangularDitch(Console& console, double n, double L, double Q) {
  const TrialDialogue dialogue = DitchDialogue(
      {"Entre com o valor da base da vala, em metros: ", "A base deve ser maior que zero."});
  return RunTrials(console, dialogue, [&](double b, double S) {
    const RectangularResults trial = RectangularTrial(n, L, Q, b, S);
    ShowTrial(console, trial, kScreen);
    return TrialOfRectangle(b, S, trial);
  });
}

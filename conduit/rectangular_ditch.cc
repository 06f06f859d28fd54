#include <cmath>

#include "conduit/dialogue_input.h"
#include "conduit/trial_dialogue.h"
#include "conduit/rectangular_ditch.h"
#include "conduit/section.h"
#include "conduit/velocity_tables.h"

namespace {

// Constant of the first velocity estimate, m/s at n = Q = S = 1 (the trapezoid's is 0.61). Kept
// as written: the number of passes and so the last digits depend on it. Manning gives exactly
// 8^-0.25 = 0.595 for a rectangle twice as wide as deep.
constexpr double kFirstEstimate = 0.58;

struct RectangularPass {
  double h = 0;
  double Rh = 0;
  double Vm = 0;
};

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
RectangularPass RunRectangularPass(double n, double Q, double b, double S, double V) {
  RectangularPass pass;
  // wetted area Aw = Q / V, m2
  const double Aw = Q / V;
  // water depth h = Aw / b, m
  pass.h = Aw / b;
  // hydraulic radius Rh = b * h / (2 * h + b), m
  pass.Rh = (b * pass.h) / (2 * pass.h + b);
  pass.Vm = ManningVelocity(pass.Rh, S, n);
  return pass;
}

void WriteRectangularResults(Console& console, const RectangularResults& trial) {
  ShowTrialVelocity(console, "O valor da velocidade eh : V = ", trial.Vm);
  WriteValueLine(console, "O raio hidraulico vale: Rh = ", trial.Rh, 8, 6, "m");
  EndLine(console);
  WriteValueLine(console, "A altura da LAMINA DAGUA vale ", trial.h, 6, 3, "m");
  EndLine(console);
  WriteValueLine(console, "Para enchimento maximo <= 90% Htotal, a altura da vala sera: ",
                 trial.Htotal, 6, 3, "m");
  EndLine(console);
  WriteValueLine(console, "O valor de te vale ", trial.Te, 8, 3, "min");
}

}  // namespace

RectangularResults RectangularTrial(double n, double L, double Q, double b, double S) {
  RectangularResults trial;
  trial.V0 = InitialVelocityEstimate(kFirstEstimate, n, Q, S);
  const auto iteration = IterateVelocity<RectangularPass>(
      trial.V0, [&](double V) { return RunRectangularPass(n, Q, b, S, V); });
  trial.outcome = iteration.outcome;
  trial.passes = iteration.passes;
  trial.Vm = iteration.last.Vm;
  trial.h = iteration.last.h;
  trial.Rh = iteration.last.Rh;
  // ditch height for a fill of at most 90 %, Htotal = 1.111 * h, m
  trial.Htotal = kHeightForNinetyPercentFill * trial.h;
  // flow time Te = L / (60 * Vm), min
  trial.Te = L / (60 * trial.Vm);
  if (trial.outcome == TrialOutcome::kSettled &&
      !AllFinite(trial.Vm, trial.Rh, trial.h, trial.Htotal, trial.Te)) {
    trial.outcome = TrialOutcome::kOutOfRange;
  }
  return trial;
}

void SizeRectangularDitch(Console& console, double& Te, double n, double L, double Q) {
  double b = 0;
  bool newBase = true;
  for (;;) {
    if (newBase) {
      ClearScreen(console);
      b = ReadPositiveReal(console, "Entre com o valor da base da vala, em metros: ",
                           "A base deve ser maior que zero.");
    }
    ClearScreen(console);
    const double S =
        ReadPositiveReal(console, "Entre com o valor da declividade do trecho, em m/m: ",
                         "A declividade deve ser maior que zero.");

    const RectangularResults trial = RectangularTrial(n, L, Q, b, S);
    ClearScreen(console);
    if (trial.outcome == TrialOutcome::kSettled) {
      WriteRectangularResults(console, trial);
      Te = trial.Te;
    } else {
      WriteFailedTrial(console, trial.outcome);
      Te = kNoFlowTime;
    }
    const NextTrial next =
        AskForNextTrial(console, "Outro valor para a base (S/N) ?",
                        "Outro valor de declividade (S/N) ?");
    if (next == NextTrial::kFinished) return;
    newBase = next == NextTrial::kChangeFirst;
  }
}

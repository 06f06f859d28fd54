#include <cmath>

#include "conduit/dialogue_input.h"
#include "conduit/trial_dialogue.h"
#include "conduit/section.h"
#include "conduit/trapezoidal_ditch.h"
#include "conduit/velocity_tables.h"

namespace {

// Side slope z of the walls, which rise at 60 degrees from the horizontal: horizontal run per
// unit of depth, tan 30 degrees = 1 / sqrt(3) to nine decimals, the constant as written.
constexpr double kSideSlope = 0.577350269;

// Constant of the first velocity estimate, m/s at n = Q = S = 1 (the rectangle's is 0.58). Kept
// as written: the number of passes and so the last digits depend on it. Manning gives exactly
// (4 * sqrt(3))^-0.25 = 0.616 for the half hexagon (walls at 60 degrees as long as the bottom).
constexpr double kFirstEstimate = 0.61;

struct TrapezoidalPass {
  double h = 0;
  double Bm = 0;
  double Rh = 0;
  double Vm = 0;
};

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
TrapezoidalPass RunTrapezoidalPass(double n, double Q, double b, double S, double V) {
  TrapezoidalPass pass;
  // wetted area Aw = Q / V, m2
  const double Aw = Q / V;
  // run of one wall at the water depth, the positive root of x^2 + b * x - z * Aw = 0, m
  // (squares as plain products here and below)
  const double x = (-1 * b + std::sqrt(b * b + 4 * Aw * kSideSlope)) / 2;
  // water depth h = x / z, m
  pass.h = x / kSideSlope;
  // larger base Bm = 2 * x + b, m
  pass.Bm = 2 * x + b;
  // wetted length of one wall w = sqrt(x^2 + h^2), m
  const double w = std::sqrt(x * x + pass.h * pass.h);
  // wetted perimeter Pw = 2 * w + b, m
  const double Pw = 2 * w + b;
  // hydraulic radius Rh = ((b + Bm) * h / 2) / Pw, m
  pass.Rh = ((b + pass.Bm) * pass.h * 0.5) / Pw;
  pass.Vm = ManningVelocity(pass.Rh, S, n);
  return pass;
}

void WriteTrapezoidalResults(Console& console, const TrapezoidalResults& trial) {
  ShowTrialVelocity(console, "O valor da velocidade eh: V = ", trial.Vm);
  WriteValueLine(console, "O raio hidraulico vale: Rh = ", trial.Rh, 8, 6, "m");
  EndLine(console);
  WriteValueLine(console, "A altura da LAMINA DAGUA vale: h = ", trial.h, 6, 3, "m");
  EndLine(console);
  WriteValueLine(console, "A BASE MAIOR da secao trapezoidal vale ", trial.Bm, 6, 3, "m");
  EndLine(console);
  WriteValueLine(console, "Para enchimento maximo <= 90% Htotal, a altura da vala sera: ",
                 trial.Htotal, 6, 3, "m");
  EndLine(console);
  WriteValueLine(console, "O valor de Te vale: ", trial.Te, 8, 3, "min");
}

}  // namespace

TrapezoidalResults TrapezoidalTrial(double n, double L, double Q, double b, double S) {
  TrapezoidalResults trial;
  trial.V0 = InitialVelocityEstimate(kFirstEstimate, n, Q, S);
  const auto iteration = IterateVelocity<TrapezoidalPass>(
      trial.V0, [&](double V) { return RunTrapezoidalPass(n, Q, b, S, V); });
  trial.outcome = iteration.outcome;
  trial.passes = iteration.passes;
  trial.Vm = iteration.last.Vm;
  trial.h = iteration.last.h;
  trial.Bm = iteration.last.Bm;
  trial.Rh = iteration.last.Rh;
  // ditch height for a fill of at most 90 %, Htotal = 1.111 * h, m
  trial.Htotal = kHeightForNinetyPercentFill * trial.h;
  // flow time Te = L / (60 * Vm), min
  trial.Te = L / (60 * trial.Vm);
  if (trial.outcome == TrialOutcome::kSettled &&
      !AllFinite(trial.Vm, trial.Rh, trial.h, trial.Bm, trial.Htotal, trial.Te)) {
    trial.outcome = TrialOutcome::kOutOfRange;
  }
  return trial;
}

void SizeTrapezoidalDitch(Console& console, double& Te, double n, double L, double Q) {
  double b = 0;
  bool newBase = true;
  for (;;) {
    if (newBase) {
      b = ReadNonNegativeReal(console,
                              "Entre com o valor da base menor da secao trapezoidal, em metros: ",
                              "A base nao pode ser negativa.");
    }
    ClearScreen(console);
    const double S =
        ReadPositiveReal(console, "Entre com o valor da declividade do trecho, em m/m: ",
                         "A declividade deve ser maior que zero.");

    const TrapezoidalResults trial = TrapezoidalTrial(n, L, Q, b, S);
    ClearScreen(console);
    if (trial.outcome == TrialOutcome::kSettled) {
      WriteTrapezoidalResults(console, trial);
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

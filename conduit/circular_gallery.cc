#include <cmath>

#include "conduit/checked_input.h"
#include "conduit/circular_gallery.h"
#include "conduit/section.h"
#include "conduit/velocity_tables.h"

namespace {

struct GalleryPass {
  double TETA = 0;
  double Rh = 0;
  double Vm = 0;
};

// One pass from the velocity estimate V.
GalleryPass RunGalleryPass(double n, double Q, double S, double D, double V) {
  GalleryPass pass;
  // X = 8 * (Q / V) / D^2, the value of TETA - sin TETA for the wetted area Q / V
  const double X = (8 * Q) / ((V * D) * D);
  // TETA = 0.25 * (D^(8/3) * S^(1/2) * X^(5/3) / (8 * Q * n))^1.5, rad
  double w = (8 * std::log(D)) / 3;
  w = w + 0.5 * std::log(S);
  w = w + (5 * std::log(X)) / 3;
  w = w - std::log(8.0);
  w = w - std::log(Q);
  w = w - std::log(n);
  pass.TETA = std::exp(std::log(0.25) + 1.5 * w);
  // hydraulic radius of a circular segment, Rh = (D / 4) * (1 - sin TETA / TETA), m
  pass.Rh = (D / 4) * (1 - std::sin(pass.TETA) / pass.TETA);
  pass.Vm = ManningVelocity(pass.Rh, S, n);
  return pass;
}

void WriteGalleryResults(Console& console, const GalleryResults& trial) {
  ShowTrialVelocity(console, "O valor da velocidade eh: V= ", trial.Vm);
  WriteValueLine(console, "O valor do raio hidraulico vale: Rh= ", trial.Rh, 8, 6, "m");
  EndLine(console);
  WriteValueLine(console, "O valor do angulo teta eh: TETA= ", trial.TETA, 9, 6, "radianos");
  EndLine(console);
  WriteValueLine(console, "A LAMINA DAGUA vale: ", trial.h, 5, 3, "m");
  EndLine(console);
  WriteValueLine(console, "O enchimento vale: ", trial.fill, 5, 2, " %");
  EndLine(console);
  WriteValueLine(console, "O valor do tempo de escoamento vale: Te= ", trial.Te, 8, 3, "min");
}

}  // namespace

double MinimumDiameter(double n, double Q, double S) {
  // Dmin = (3.113583609 * Q * n / S^0.5)^0.375, m: Manning's formula at 85 % fill
  return std::exp((((std::log(3.113583609) + std::log(Q)) + std::log(n)) - 0.5 * std::log(S)) *
                  0.375);
}

GalleryResults GalleryTrial(double n, double L, double Q, double S, double D) {
  GalleryResults trial;
  trial.V0 = InitialVelocityEstimate(0.61, n, Q, S);
  const auto iteration = IterateVelocity<GalleryPass>(
      trial.V0, [&](double V) { return RunGalleryPass(n, Q, S, D, V); });
  trial.outcome = iteration.outcome;
  trial.passes = iteration.passes;
  trial.Vm = iteration.last.Vm;
  trial.TETA = iteration.last.TETA;
  trial.Rh = iteration.last.Rh;
  // water depth h = (1 - cos(TETA / 2)) * D / 2, m
  trial.h = ((1 - std::cos(trial.TETA / 2)) * D) / 2;
  // fill = 100 * h / D, %
  trial.fill = (trial.h * 100) / D;
  // flow time Te = L / (60 * Vm), min
  trial.Te = L / (60 * trial.Vm);
  if (trial.outcome == TrialOutcome::Settled &&
      !AllFinite(trial.Vm, trial.TETA, trial.Rh, trial.h, trial.fill, trial.Te)) {
    trial.outcome = TrialOutcome::OutOfRange;
  }
  return trial;
}

void SizeCircularGallery(Console& console, double& Te, double n, double L, double Q) {
  double S = 0;
  bool newSlope = true;
  for (;;) {
    if (newSlope) {
      ClearScreen(console);
      S = ReadPositiveReal(console, "Entre com a declividade do trecho, em m/m: ",
                           "A declividade deve ser maior que zero.");
    }
    ClearScreen(console);
    WriteValueLine(console, "O diametro minimo vale: ", MinimumDiameter(n, Q, S), 6, 3, "m");
    EndLine(console);
    WriteText(console, "Os diametros comerciais, em metros, existentes para tubo de concreto");
    EndLine(console);
    WriteText(console, "sao os seguintes:");
    EndLine(console);
    WriteText(console, "0.30 - 0.40 - 0.50 - 0.60 - 0.70 - 0.80 - 0.90 - 1.00 - 1.20 - 1.50");
    EndLine(console);
    EndLine(console);
    const double D = ReadPositiveReal(console, "Entre com o diametro desejado (em metros): ",
                                      "O diametro deve ser maior que zero.");
    EndLine(console);
    ClearScreen(console);

    const GalleryResults trial = GalleryTrial(n, L, Q, S, D);
    EndLine(console);
    if (trial.outcome == TrialOutcome::Settled) {
      WriteGalleryResults(console, trial);
      Te = trial.Te;
    } else {
      WriteFailedTrial(console, trial.outcome);
      Te = kNoFlowTime;
    }
    const NextTrial next =
        AskForNextTrial(console, "Outro diametro (S/N) ? ", "Outra declividade (S/N) ? ");
    if (next == NextTrial::kFinished) return;
    newSlope = next == NextTrial::kChangeSecond;
  }
}

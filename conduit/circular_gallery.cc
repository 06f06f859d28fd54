#include <cmath>
#include <numbers>

#include "conduit/dialogue_input.h"
#include "conduit/trial_dialogue.h"
#include "conduit/circular_gallery.h"
#include "conduit/section.h"
#include "conduit/velocity_tables.h"

namespace {

constexpr double kFullAngle = 2 * std::numbers::pi;  // rad, the pipe running full

// Constant of the first velocity estimate, m/s at n = Q = S = 1, the trapezoid's 0.61. Kept as
// written: the number of passes and so the last digits depend on it. For a pipe Manning gives
// 0.60 to 0.63 at fills of 30 to 85 % (0.609 at 80 %).
constexpr double kFirstEstimate = 0.61;

// Manning's formula at 85 % fill, so that the minimum diameter carries Q at that depth:
// 1 / ((A / D^2) * (Rh / D)^(2/3)) of the wetted segment of a pipe filled to 0.85 D, which is
// 3.1135838 (the constant agrees to seven digits). Kept as written: Dmin keeps its digits.
constexpr double kManningAt85PercentFill = 3.113583609;

struct GalleryPass {
  double TETA = 0;
  double Rh = 0;
  double Vm = 0;
};

// One pass from the velocity estimate V, each value as written: order kept for the printed digits.
GalleryPass RunGalleryPass(double n, double Q, double S, double D, double V) {
  GalleryPass pass;
  // X = 8 * (Q / V) / D^2, the value of TETA - sin TETA for the wetted area Q / V
  const double X = (8 * Q) / ((V * D) * D);
  // TETA = 0.25 * (D^(8/3) * S^(1/2) * X^(5/3) / (8 * Q * n))^1.5, rad, as exp of logs
  // accumulated term by term in w: order kept for the printed digits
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

// Depth, fill and flow time from the central angle and the velocity of a trial, each value as
// written: order kept for the printed digits.
void FinishGalleryResults(GalleryResults& trial, double L, double D) {
  // water depth h = (1 - cos(TETA / 2)) * D / 2, m
  trial.h = ((1 - std::cos(trial.TETA / 2)) * D) / 2;
  // fill = 100 * h / D, %
  trial.fill = (trial.h * 100) / D;
  // flow time Te = L / (60 * Vm), min
  trial.Te = L / (60 * trial.Vm);
}

bool ResultsAreFinite(const GalleryResults& trial) {
  return AllFinite(trial.Vm, trial.TETA, trial.Rh, trial.h, trial.fill, trial.Te);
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

// In place of the results when the pipe cannot carry Q with a free surface.
void WriteTooSmallPipe(Console& console, const PipeCapacity& capacity) {
  WriteLine(console, "Este diametro nao comporta a vazao de projeto em conduto livre.");
  WriteValueLine(console, "Vazao maxima com superficie livre: Qmax= ", capacity.Qmax, 8, 3,
                 "m3/s");
  WriteValueLine(console, "Vazao a secao plena: Qp= ", capacity.Qp, 8, 3, "m3/s");
  EndLine(console);
  WriteLine(console, "Tente um diametro maior.");
}

}  // namespace

double MinimumDiameter(double n, double Q, double S) {
  // Dmin = (3.113583609 * Q * n / S^0.5)^0.375, m,
  // as exp of logs: order kept for the printed digits
  return std::exp(
      (((std::log(kManningAt85PercentFill) + std::log(Q)) + std::log(n)) - 0.5 * std::log(S)) *
      0.375);
}

GalleryResults GalleryTrial(double n, double L, double Q, double S, double D) {
  GalleryResults trial;
  trial.V0 = InitialVelocityEstimate(kFirstEstimate, n, Q, S);
  const auto iteration = IterateVelocity<GalleryPass>(
      trial.V0, [&](double V) { return RunGalleryPass(n, Q, S, D, V); });
  trial.outcome = iteration.outcome;
  trial.passes = iteration.passes;
  trial.Vm = iteration.last.Vm;
  trial.TETA = iteration.last.TETA;
  trial.Rh = iteration.last.Rh;
  FinishGalleryResults(trial, L, D);
  if (trial.outcome == TrialOutcome::kSettled && !ResultsAreFinite(trial)) {
    trial.outcome = TrialOutcome::kOutOfRange;
  }
  return trial;
}

DiameterTrial TryDiameter(double n, double L, double Q, double S, double D) {
  DiameterTrial trial;
  trial.capacity = CapacityOfPipe(n, S, D);
  if (!(Q <= trial.capacity.Qmax)) {
    const bool shown = AllFinite(trial.capacity.Qmax, trial.capacity.Qp);
    trial.verdict = shown ? GalleryVerdict::kTooSmall : GalleryVerdict::kNoResult;
    return trial;
  }
  trial.results = GalleryTrial(n, L, Q, S, D);
  if (trial.results.outcome == TrialOutcome::kSettled && trial.results.TETA <= kFullAngle) {
    trial.verdict = GalleryVerdict::kPasses;
    return trial;
  }
  // the values at the normal depth, each as written: order kept for the printed digits
  GalleryResults& normal = trial.results;
  normal.TETA = NormalDepthAngle(n, Q, S, D);
  // wetted area of the segment A = D^2 (TETA - sin TETA) / 8, m2
  const double A = ((D * D) * AngleLessSine(normal.TETA)) / 8;
  // continuity V = Q / A, m/s (Manning's velocity at the normal depth)
  normal.Vm = Q / A;
  // hydraulic radius Rh = A / (TETA D / 2), m
  normal.Rh = A / ((normal.TETA * D) / 2);
  FinishGalleryResults(normal, L, D);
  trial.verdict = ResultsAreFinite(normal) ? GalleryVerdict::kNormalDepth : GalleryVerdict::kNoResult;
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

    const DiameterTrial trial = TryDiameter(n, L, Q, S, D);
    EndLine(console);
    Te = kNoFlowTime;
    switch (trial.verdict) {
      case GalleryVerdict::kPasses:
      case GalleryVerdict::kNormalDepth:
        WriteGalleryResults(console, trial.results);
        Te = trial.results.Te;
        break;
      case GalleryVerdict::kTooSmall:
        WriteTooSmallPipe(console, trial.capacity);
        break;
      case GalleryVerdict::kNoResult:
        WriteFailedTrial(console, TrialOutcome::kOutOfRange);
        break;
    }
    const NextTrial next =
        AskForNextTrial(console, "Outro diametro (S/N) ? ", "Outra declividade (S/N) ? ");
    if (next == NextTrial::kFinished) return;
    newSlope = next == NextTrial::kChangeSecond;
  }
}

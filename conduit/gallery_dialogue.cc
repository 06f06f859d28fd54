// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogue of a circular gallery: its slope kept, its diameters tried, each trial's screen.
#include "conduit/section.h"

#include "conduit/circular_gallery.h"
#include "conduit/reach_trial.h"
#include "conduit/trial_dialogue.h"

namespace {

constexpr ResultsScreen<GalleryResults> kScreen = {"O valor da velocidade eh: V= ",
                                                   kGalleryShownValues};

// Above the diameter's prompt: the minimum diameter for the slope, and the commercial ones.
void WriteDiameterGuide(Console& console, double Dmin) {
  WriteValueLine(console, "O diametro minimo vale: ", Dmin, 6, 3, "m");
  EndLine(console);
  WriteLine(console, "Os diametros comerciais, em metros, existentes para tubo de concreto");
  WriteLine(console, "sao os seguintes:");
  WriteLine(console, "0.30 - 0.40 - 0.50 - 0.60 - 0.70 - 0.80 - 0.90 - 1.00 - 1.20 - 1.50");
  EndLine(console);
}

// In place of the results when the pipe cannot carry Q with a free surface.
void WriteTooSmallPipe(Console& console, const PipeCapacity& capacity) {
  WriteLine(console, "Este diametro nao comporta a vazao de projeto em conduto livre.");
  WriteValueLine(console, "Vazao maxima com superficie livre: Qmax= ", capacity.Qmax, 8, 3, "m3/s");
  WriteValueLine(console, "Vazao a secao plena: Qp= ", capacity.Qp, 8, 3, "m3/s");
  EndLine(console);
  WriteLine(console, "Tente um diametro maior.");
}

// The screen of a diameter's trial, in place of ShowTrial: its verdicts of its own. It begins
// with an empty line.
void ShowDiameterTrial(Console& console, const DiameterTrial& trial) {
  EndLine(console);
  switch (trial.verdict) {
    case GalleryVerdict::kPasses:
    case GalleryVerdict::kNormalDepth: WriteTrialResults(console, trial.shown, kScreen); return;
    case GalleryVerdict::kTooSmall: WriteTooSmallPipe(console, trial.capacity); return;
    case GalleryVerdict::kNoResult: break;
  }
  WriteFailedTrial(console, TrialOutcome::kOutOfRange);
}

}  // namespace

std::vector<ReachTrial> SizeCircularGallery(Console& console, double n, double L, double Q) {
  const TrialDialogue dialogue = {
      .kept = {"Entre com a declividade do trecho, em m/m: ",
               "A declividade deve ser maior que zero."},
      .varied = {.prompt = "Entre com o diametro desejado (em metros): ",
                 .refusal = "O diametro deve ser maior que zero.",
                 .emptyLineAfter = true},
      .firstQuestion = "Outro diametro (S/N) ? ",
      .secondQuestion = "Outra declividade (S/N) ? ",
      .retypeKept = NextTrial::kChangeSecond,
      .guide = [&](Console& guided,
                   double S) { WriteDiameterGuide(guided, MinimumDiameter(n, Q, S)); },
  };
  return RunTrials(console, dialogue, [&](double S, double D) {
    const DiameterTrial trial = TryDiameter(n, L, Q, S, D);
    ShowDiameterTrial(console, trial);
    return TrialOfGallery(D, S, trial);
  });
}

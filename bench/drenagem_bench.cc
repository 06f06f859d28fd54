// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Costs of the program's inner loops, on the worked examples of each calculation.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "base/console.h"
#include "conduit/circular_gallery.h"
#include "conduit/rectangular_ditch.h"
#include "conduit/trapezoidal_ditch.h"
#include "rainfall/rainfall_fit.h"
#include "title/graphics.h"
#include "title/terminal_presenter.h"
#include "title/title_screen.h"

namespace {

void FixedPointWriter(benchmark::State& state) {
  const double values[] = {1722.4823, 0.881183, -0.8260, 123456.789, 3.223076, 0.0006};
  for (auto _ : state) {
    for (double x : values) benchmark::DoNotOptimize(FormatFixed(x, 9, 4));
  }
  state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(FixedPointWriter);

void NumberReader(benchmark::State& state) {
  std::string lines;
  for (int k = 0; k < 100; ++k) lines += "1722.482 metros\n-0.8\n$1F\n";
  for (auto _ : state) {
    std::istringstream keys(lines);
    std::ostringstream screen;
    InstantClock clock;
    Console console(keys, screen, ConsoleSetup{false, true, &clock});
    for (int k = 0; k < 100; ++k) {
      benchmark::DoNotOptimize(ReadRealNumber(console));
      benchmark::DoNotOptimize(ReadRealNumber(console));
      benchmark::DoNotOptimize(ReadIntegerNumber(console));
    }
  }
  state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(NumberReader);

// Pmax = 176 mm, p1 = 42 %, p6 = 9 %: 5064 steps of C.
void FitOfC(benchmark::State& state) {
  const double lg6 = DecimalLogarithm(158.4), lg1 = DecimalLogarithm(73.92);
  const double lg24 = DecimalLogarithm(176.0 / 24);
  for (auto _ : state) benchmark::DoNotOptimize(FitC(lg6, lg1, lg24));
}
BENCHMARK(FitOfC);

void GalleryVelocity(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GalleryTrial(0.013, 100, 0.5, 0.005, 0.8));
}
BENCHMARK(GalleryVelocity);

// D = 2.00 m for Q = 0.0015 m3/s (a catchment of 50 m2), 28 times the minimum diameter: the
// passes swing for ever and the trial ends as soon as that is proved, then the normal depth.
void OversizedGalleryTrial(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TryDiameter(0.013, 50, 0.0015, 0.005, 2.0));
}
BENCHMARK(OversizedGalleryTrial);

void OrdinaryGalleryTrial(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TryDiameter(0.013, 100, 0.5, 0.005, 0.8));
}
BENCHMARK(OrdinaryGalleryTrial);

void RectangularDitchVelocity(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RectangularTrial(0.015, 150, 0.5, 0.8, 0.005));
}
BENCHMARK(RectangularDitchVelocity);

void TrapezoidalDitchVelocity(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(TrapezoidalTrial(0.015, 150, 0.5, 0.8, 0.005));
}
BENCHMARK(TrapezoidalDitchVelocity);

// The whole card: the 640 x 480 screen painted pixel by pixel, the cross, the texts, and its
// presentation on an 80 x 25 terminal (the seven-second wait left out).
void TitleCard(benchmark::State& state) {
  std::istringstream keys;
  for (auto _ : state) {
    std::ostringstream screen;
    InstantClock clock;
    Console console(keys, screen, ConsoleSetup{true, false, &clock});
    TerminalPresenter presenter(console, TerminalSize{80, 25});
    GraphicsDisplay display(presenter);
    ShowTitleScreen(console, display);
    benchmark::DoNotOptimize(screen.str().size());
  }
}
BENCHMARK(TitleCard)->Unit(benchmark::kMillisecond);

}  // namespace

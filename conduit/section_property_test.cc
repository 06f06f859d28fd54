// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every depth the three sections show carries the design flow, by Manning's formula and by
// continuity in the true section, over the range of flows, roughnesses, slopes and sizes met in
// airport drainage; a pipe too small for the flow shows its true capacity instead. Every check is
// an independent computation: the true geometry and Manning's formula written plainly here, with
// std::pow, and a dense scan of the depth for a pipe's largest flow.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "conduit/circular_gallery.h"
#include "conduit/rectangular_ditch.h"
#include "conduit/trapezoidal_ditch.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double L = 100;
constexpr double kRelative = 2e-4;   // flow carried against Q
constexpr double kCapacity = 0.001;  // m3/s, Qmax and Qp against their plain computation

struct Reach {
  double Q, n, S;
};

std::vector<Reach> Reaches() {
  std::vector<Reach> reaches;
  for (const double Q : {0.05, 0.5, 6.0}) {
    for (const double n : {0.011, 0.013, 0.03}) {
      for (const double S : {0.0005, 0.005, 0.05}) reaches.push_back({Q, n, S});
    }
  }
  return reaches;
}

// Manning's flow A Rh^(2/3) S^(1/2) / n of a wetted area A and perimeter P, m3/s.
double ManningFlow(const Reach& r, double A, double P) {
  return A * std::pow(A / P, 2.0 / 3) * std::sqrt(r.S) / r.n;
}

// The wetted segment of a pipe of diameter D at depth h: its angle, area and perimeter.
struct Segment {
  double TETA, A, P;
};
Segment SegmentAtDepth(double D, double h) {
  const double TETA = 2 * std::acos(1 - 2 * h / D);
  return {TETA, D * D * (TETA - std::sin(TETA)) / 8, TETA * D / 2};
}

// The largest flow with a free surface, by a dense scan of the depth.
double ScannedQmax(const Reach& r, double D) {
  double Qmax = 0;
  for (int i = 1; i < 20000; ++i) {
    const Segment s = SegmentAtDepth(D, D * i / 20000.0);
    Qmax = std::max(Qmax, ManningFlow(r, s.A, s.P));
  }
  return Qmax;
}

// Flowing full: A = pi D^2 / 4, P = pi D.
double FullFlow(const Reach& r, double D) { return ManningFlow(r, pi * D * D / 4, pi * D); }

TEST(SectionsCarryTheFlow, CircularGalleryFromThreeTenthsToNineTimesTheMinimumDiameter) {
  for (const Reach& r : Reaches()) {
    const double Dmin = MinimumDiameter(r.n, r.Q, r.S);
    for (const double ratio : {0.3, 0.6, 0.98, 0.99, 1.0, 1.01, 2.0, 3.7, 3.76, 4.0, 6.0, 9.0}) {
      const double D = ratio * Dmin;
      const DiameterTrial trial = TryDiameter(r.n, L, r.Q, r.S, D);
      const double Qmax = ScannedQmax(r, D);
      SCOPED_TRACE(::testing::Message()
                   << "Q " << r.Q << " n " << r.n << " S " << r.S << " D " << ratio << " Dmin");
      if (r.Q > Qmax) {
        ASSERT_EQ(trial.verdict, GalleryVerdict::kTooSmall);
        EXPECT_NEAR(trial.capacity.Qmax, Qmax, kCapacity);
        EXPECT_NEAR(trial.capacity.Qp, FullFlow(r, D), kCapacity);
        continue;
      }
      ASSERT_TRUE(trial.verdict == GalleryVerdict::kPasses ||
                  trial.verdict == GalleryVerdict::kNormalDepth);
      const GalleryResults& shown = trial.shown;
      EXPECT_GT(shown.TETA, 0);
      EXPECT_LE(shown.TETA, 2 * pi);
      const Segment s = SegmentAtDepth(D, shown.h);
      EXPECT_NEAR(ManningFlow(r, s.A, s.P) / r.Q, 1, kRelative);
      EXPECT_NEAR(shown.Vm * s.A / r.Q, 1, kRelative);
      EXPECT_NEAR(shown.fill, 100 * shown.h / D, 1e-9);
    }
  }
}

// What a trial of a section of size a (a ditch's base) shows of the flow: the depth and the
// velocity.
struct ShownFlow {
  TrialOutcome outcome;
  double h, Vm;
};

// A section whose trials settle at every size tried: its trial, and its wetted area and
// perimeter at depth h computed here from the true geometry. One row per section.
struct SectionRow {
  const char* name;
  ShownFlow (*trial)(const Reach& r, double a);
  double (*area)(double a, double h);       // m2
  double (*perimeter)(double a, double h);  // m
};

const double kWallRun = std::tan(pi / 6);  // run of a wall at 60 degrees per unit of depth

const SectionRow kSections[] = {
    {"rectangular ditch",
     [](const Reach& r, double b) {
       const RectangularResults t = RectangularTrial(r.n, L, r.Q, b, r.S);
       return ShownFlow{t.outcome, t.h, t.Vm};
     },
     [](double b, double h) { return b * h; }, [](double b, double h) { return b + 2 * h; }},
    {"trapezoidal ditch",
     [](const Reach& r, double b) {
       const TrapezoidalResults t = TrapezoidalTrial(r.n, L, r.Q, b, r.S);
       return ShownFlow{t.outcome, t.h, t.Vm};
     },
     [](double b, double h) { return (b + kWallRun * h) * h; },
     [](double b, double h) { return b + 2 * h * std::sqrt(1 + kWallRun * kWallRun); }},
};

constexpr double kSizes[] = {0.05, 0.3, 1.0, 3.0};  // m

TEST(SectionsCarryTheFlow, EverySectionOfTheTableAtEverySize) {
  for (const SectionRow& section : kSections) {
    for (const Reach& r : Reaches()) {
      for (const double a : kSizes) {
        SCOPED_TRACE(::testing::Message() << section.name << ": Q " << r.Q << " n " << r.n << " S "
                                          << r.S << " size " << a);
        const ShownFlow shown = section.trial(r, a);
        ASSERT_EQ(shown.outcome, TrialOutcome::kSettled);
        const double A = section.area(a, shown.h);
        EXPECT_NEAR(ManningFlow(r, A, section.perimeter(a, shown.h)) / r.Q, 1, kRelative);
        EXPECT_NEAR(shown.Vm * A / r.Q, 1, kRelative);
      }
    }
  }
}

TEST(SectionsCarryTheFlow, TheTrapezoidShowsTheWidthOfItsWaterSurface) {
  for (const Reach& r : Reaches()) {
    for (const double b : kSizes) {
      const TrapezoidalResults trapezoid = TrapezoidalTrial(r.n, L, r.Q, b, r.S);
      EXPECT_NEAR(trapezoid.Bm, b + 2 * kWallRun * trapezoid.h, 1e-6 * trapezoid.Bm)
          << "Q " << r.Q << " n " << r.n << " S " << r.S << " b " << b;
    }
  }
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/trapezoidal_ditch.h"

#include <gtest/gtest.h>

#include "base/number_text.h"

namespace {

// Expected values are text, not numbers, so padding counts too: the widths and decimals passed to
// FormatFixed below match those of the trial's screen, and h of 0.314 in width 6 is " 0.314".
struct WorkedExample {
  double b;
  int passes;
  const char *V, *Rh, *h, *Bm, *Htotal, *Te;
};

// The trapezoidal ditch's two worked examples: Q 0.5, L 150, n 0.015, S 0.005, b 0.8 and b 0.
TEST(TrapezoidalTrial, WorkedExamplesAsPrinted) {
  const WorkedExample examples[] = {
      {0.8, 8, " 1.622965", "0.202010", " 0.314", " 1.163", " 0.349", "   1.540"},
      {0.0, 10, " 1.543112", "0.187286", " 0.749", " 0.865", " 0.832", "   1.620"},  // triangle
  };
  for (const WorkedExample& e : examples) {
    const TrapezoidalResults trial = TrapezoidalTrial(0.015, 150, 0.5, e.b, 0.005);
    EXPECT_EQ(trial.outcome, TrialOutcome::kSettled) << e.b;
    // Changing the first estimate, the averaging or the tolerance can shift this count even when
    // the printed digits stay the same.
    EXPECT_EQ(trial.passes, e.passes) << e.b;
    // One value serves both examples because the estimate is built from n, Q and S, not from b.
    EXPECT_NEAR(trial.V0, 1.6410, 0.00005) << e.b;
    EXPECT_EQ(FormatFixed(trial.Vm, 9, 6), e.V) << e.b;
    EXPECT_EQ(FormatFixed(trial.Rh, 8, 6), e.Rh) << e.b;
    EXPECT_EQ(FormatFixed(trial.h, 6, 3), e.h) << e.b;
    EXPECT_EQ(FormatFixed(trial.Bm, 6, 3), e.Bm) << e.b;
    // Htotal is h over 0.9: 0.314 gives 0.349, 0.749 gives 0.832.
    EXPECT_EQ(FormatFixed(trial.Htotal, 6, 3), e.Htotal) << e.b;
    EXPECT_EQ(FormatFixed(trial.Te, 8, 3), e.Te) << e.b;
  }
}

// Walls of side slope 3 (horizontal to vertical), as a network table's talude gives them, with
// the worked example's Q, L, n, b and S: the depth that Manning's formula gives for Q, found
// independently by bisection of A Rh^(2/3) S^(1/2) / n = Q with A = (b + z h) h and
// P = b + 2 h sqrt(1 + z^2) (python3): h 0.2396938 m, V = Q / A 1.3731945 m/s, Rh 0.1572199 m,
// the surface 2.2381630 m, Te 1.8205724 min. The passes end within 0.00001 m/s of it.
TEST(TrapezoidalTrial, GentleWallsCarryQByManningsFormula) {
  const TrapezoidalResults trial = TrapezoidalTrial(0.015, 150, 0.5, 0.8, 0.005, 3);
  ASSERT_EQ(trial.outcome, TrialOutcome::kSettled);
  EXPECT_NEAR(trial.Vm, 1.3731945, 2e-5);
  EXPECT_NEAR(trial.h, 0.2396938, 2e-5);
  EXPECT_NEAR(trial.Rh, 0.1572199, 2e-5);
  EXPECT_NEAR(trial.Bm, 2.2381630, 1e-4);
  EXPECT_EQ(FormatFixed(trial.h, 6, 3), " 0.240");
  EXPECT_EQ(FormatFixed(trial.Bm, 6, 3), " 2.238");
  EXPECT_EQ(FormatFixed(trial.Te, 8, 3), "   1.821");
  // the screens' walls, when no side slope is given
  EXPECT_EQ(FormatFixed(TrapezoidalTrial(0.015, 150, 0.5, 0.8, 0.005).h, 6, 3), " 0.314");
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/trial_dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/screen_pages.h"
#include "tests/scripted_console.h"

namespace {

using Trial = std::pair<double, double>;  // (kept, varied)

struct DialogueRun {
  std::vector<Trial> trials;
  std::vector<ReachTrial> given;  // what RunTrials gave back
  ScriptedRun run;
};

// The dialogue driven with the keys; each trial's screen is "trial\n" and its Te kept * 10 +
// varied, none for a varied value of 9.
DialogueRun RunDialogue(const TrialDialogue& dialogue, const std::string& keys) {
  DialogueRun result;
  result.run = RunScripted(keys, [&](Console& console) {
    result.given = RunTrials(console, dialogue, [&](double kept, double varied) {
      result.trials.emplace_back(kept, varied);
      WriteLine(console, "trial");
      ReachTrial trial;
      trial.dimension = kept;
      trial.S = varied;
      trial.verdict = varied == 9 ? TrialVerdict::kNoResult : TrialVerdict::kSettled;
      trial.Te = kept * 10 + varied;
      return trial;
    });
  });
  return result;
}

TrialDialogue Dialogue(NextTrial retypeKept) {
  return {.kept = {"K: ", "K > 0."},
          .varied = {"V: ", "V > 0."},
          .firstQuestion = "Q1? ",
          .secondQuestion = "Q2? ",
          .retypeKept = retypeKept};
}

TEST(RunTrials, TheYesNamedByTheDialogueTypesTheKeptValueAgain) {
  // The ditches retype their base after a yes to the first question, the gallery its slope
  // after a yes to the second; the other yes retypes the varied value alone.
  const struct {
    NextTrial retypeKept;
    const char* keys;
    std::vector<Trial> trials;
  } cases[] = {
      {NextTrial::kChangeFirst, "1\n2\nS\n3\n4\nN\nS\n5\nN\nN\n", {{1, 2}, {3, 4}, {3, 5}}},
      {NextTrial::kChangeSecond, "1\n2\nS\n3\nN\nS\n4\n5\nN\nN\n", {{1, 2}, {1, 3}, {4, 5}}},
  };
  for (const auto& c : cases) {
    const DialogueRun run = RunDialogue(Dialogue(c.retypeKept), c.keys);
    EXPECT_EQ(run.trials, c.trials) << c.keys;
    ASSERT_EQ(run.given.size(), c.trials.size()) << c.keys;
    EXPECT_EQ(run.given.back().dimension, c.trials.back().first) << c.keys;
    EXPECT_EQ(run.given.back().FlowTime(), c.trials.back().first * 10 + c.trials.back().second)
        << c.keys;
    EXPECT_FALSE(run.run.stop) << run.run.screen;
    EXPECT_TRUE(run.run.screen.ends_with("Q2? N\n\f")) << run.run.screen;
  }
}

TEST(RunTrials, TeIsThatOfTheLastTrialEvenWithoutResults) {
  const DialogueRun run = RunDialogue(Dialogue(NextTrial::kChangeFirst), "1\n2\nN\nS\n9\nN\nN\n");
  EXPECT_EQ(run.trials, (std::vector<Trial>{{1, 2}, {1, 9}}));
  ASSERT_EQ(run.given.size(), 2u);
  EXPECT_TRUE(run.given.front().FlowTime());
  EXPECT_FALSE(run.given.back().FlowTime());
}

TEST(RunTrials, ScreenOfOneTrialAsTheDialogueDescribesIt) {
  // The gallery's shape: a guide above the varied prompt and an empty line after its answer.
  TrialDialogue gallery = Dialogue(NextTrial::kChangeSecond);
  gallery.varied.emptyLineAfter = true;
  gallery.guide = [](Console& console, double kept) {
    WriteText(console, "guide ");
    WriteFixed(console, kept, 3, 1);
    EndLine(console);
  };
  EXPECT_EQ(RunDialogue(gallery, "0\n-1\n2\n0\n3\nN\nN\n").run.screen,
            "\fK: 0\nK > 0.\nK: -1\nK > 0.\nK: 2\n"
            "\fguide 2.0\nV: 0\nV > 0.\nV: 3\n\n"
            "\ftrial\n\n\n\nQ1? N\n\fQ2? N\n\f");
  // The trapezoid's shape: a base of 0 accepted, its prompt on the screen as it stands.
  TrialDialogue trapezoid = Dialogue(NextTrial::kChangeFirst);
  trapezoid.kept.zeroAccepted = true;
  trapezoid.kept.clearFirst = false;
  EXPECT_EQ(RunDialogue(trapezoid, "-1\n0\n3\nN\nN\n").run.screen,
            "K: -1\nK > 0.\nK: 0\n\fV: 3\n\ftrial\n\n\n\nQ1? N\n\fQ2? N\n\f");
}

struct TwoValues : TrialResults {
  double a = 0;
};

constexpr ShownValue<TwoValues> kTwoValues[] = {
    {"a = ", &TwoValues::a, 6, 2, "m"},
    {"Te = ", &TwoValues::Te, 6, 1, " min"},
};
constexpr ResultsScreen<TwoValues> kTwoValuesScreen = {"V = ", kTwoValues};

TEST(ShowTrial, ResultsWithTheVelocityTablesOrTheFailedTrialLines) {
  TwoValues trial;
  trial.outcome = TrialOutcome::kSettled;
  trial.Vm = 1.5;
  trial.a = 0.25;
  trial.Te = 2;
  const ScriptedRun shown =
      RunScripted("\n\n\n", [&](Console& console) { ShowTrial(console, trial, kTwoValuesScreen); });
  // The velocity, the two tables, the values.
  const Pages pages = shown.Pages();
  EXPECT_EQ(Headings(pages),
            (std::vector<std::string>{"V =  1.500000m/s", "VELOCIDADES MAXIMAS ADMISSIVEIS",
                                      "VELOCIDADES MINIMAS PERMISSIVEIS", "a =   0.25m"}));
  EXPECT_TRUE(pages.front().starts_with("V =  1.500000m/s\n\nPara consultar tabela"))
      << pages.front();
  EXPECT_EQ(pages.back(), "a =   0.25m\n\nTe =    2.0 min\n");

  trial.outcome = TrialOutcome::kUnsettled;
  const ScriptedRun failed =
      RunScripted("", [&](Console& console) { ShowTrial(console, trial, kTwoValuesScreen); });
  EXPECT_TRUE(failed.screen.starts_with("A velocidade nao se estabiliza")) << failed.screen;
}

TEST(WriteFailedTrial, NamesWhyTheTrialGaveNoResults) {
  const auto screen = [](TrialOutcome outcome) {
    return RunScripted("", [&](Console& console) { WriteFailedTrial(console, outcome); }).screen;
  };
  EXPECT_EQ(screen(TrialOutcome::kUnsettled),
            "A velocidade nao se estabiliza com estes valores (mais de 100000 iteracoes).\n"
            "Tente outros valores.\n");
  EXPECT_EQ(screen(TrialOutcome::kOutOfRange),
            "A velocidade nao pode ser calculada com estes valores.\nTente outros valores.\n");
}

}  // namespace

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conduit/trial_dialogue.h"

#include "base/dialogue_input.h"

namespace {

// The value after the lines written by lead (if any), on a cleared screen when it asks for one.
double TypeValue(Console& console, const TypedValue& value,
                 const std::function<void(Console&)>& lead) {
  // Clearing comes before lead, or the guide's lines would be wiped before the prompt appears
  // under them.
  if (value.clearFirst) ClearScreen(console);
  // The kept value is typed with an empty lead, and calling an empty std::function throws.
  if (lead) lead(console);
  const double x = value.zeroAccepted ? ReadNonNegativeReal(console, value.prompt, value.refusal)
                                      : ReadPositiveReal(console, value.prompt, value.refusal);
  if (value.emptyLineAfter) EndLine(console);
  return x;
}

}  // namespace

NextTrial AskForNextTrial(Console& console, std::string_view firstQuestion,
                          std::string_view secondQuestion) {
  WriteEmptyLines(console, 3);
  WriteText(console, firstQuestion);
  // A yes returns with the results still on screen; whether they go is left to clearFirst of the
  // value typed next.
  if (!AnswerIs(ReadAnswer(console), "N", "n")) return NextTrial::kChangeFirst;
  ClearScreen(console);
  WriteText(console, secondQuestion);
  if (AnswerIs(ReadAnswer(console), "S", "s")) return NextTrial::kChangeSecond;
  ClearScreen(console);
  return NextTrial::kFinished;
}

// The slope keeps TypedValue's defaults, so zero is refused: the velocity estimate takes its
// logarithm.
TrialDialogue DitchDialogue(TypedValue base) {
  return {
      .kept = base,
      .varied = {"Entre com o valor da declividade do trecho, em m/m: ",
                 "A declividade deve ser maior que zero."},
      .firstQuestion = "Outro valor para a base (S/N) ?",
      .secondQuestion = "Outro valor de declividade (S/N) ?",
      .retypeKept = NextTrial::kChangeFirst,
  };
}

// Every trial is recorded before the questions are asked, failed ones included, so the returned
// list holds at least one and its last element is the latest tried.
std::vector<ReachTrial> RunTrials(
    Console& console, const TrialDialogue& dialogue,
    const std::function<ReachTrial(double kept, double varied)>& showTrial) {
  std::vector<ReachTrial> trials;
  // Declared outside the loop so it outlives a trial; typeKept starts true so that it is typed
  // before its first use.
  double kept = 0;
  bool typeKept = true;
  for (;;) {
    if (typeKept) kept = TypeValue(console, dialogue.kept, {});
    const double varied = TypeValue(console, dialogue.varied, [&](Console& guided) {
      if (dialogue.guide) dialogue.guide(guided, kept);
    });
    ClearScreen(console);
    trials.push_back(showTrial(kept, varied));
    const NextTrial next =
        AskForNextTrial(console, dialogue.firstQuestion, dialogue.secondQuestion);
    if (next == NextTrial::kFinished) return trials;
    // With retypeKept at kChangeFirst, typing 1, 2, S, 3, 4, N, S, 5 runs (1, 2), (3, 4) and (3,
    // 5): the second yes leaves 3 in place.
    typeKept = next == dialogue.retypeKept;
  }
}

// Call it only for a failed trial, as ShowTrial does: any outcome but kUnsettled, kSettled
// included, gets the second message.
void WriteFailedTrial(Console& console, TrialOutcome outcome) {
  if (outcome == TrialOutcome::kUnsettled) {
    WriteText(console, "A velocidade nao se estabiliza com estes valores (mais de ");
    WriteInteger(console, kPassLimit);
    WriteLine(console, " iteracoes).");
  } else {
    WriteLine(console, "A velocidade nao pode ser calculada com estes valores.");
  }
  WriteLine(console, "Tente outros valores.");
}

#include "conduit/trial_dialogue.h"

#include "conduit/dialogue_input.h"

NextTrial AskForNextTrial(Console& console, std::string_view firstQuestion,
                          std::string_view secondQuestion) {
  WriteEmptyLines(console, 3);
  WriteText(console, firstQuestion);
  if (!AnswerIs(ReadAnswer(console), "N", "n")) return NextTrial::kChangeFirst;
  ClearScreen(console);
  WriteText(console, secondQuestion);
  if (AnswerIs(ReadAnswer(console), "S", "s")) return NextTrial::kChangeSecond;
  ClearScreen(console);
  return NextTrial::kFinished;
}

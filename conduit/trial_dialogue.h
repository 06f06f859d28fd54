// The dialogue of a section's trials: the two questions that close every trial, and the reading
// they and the dialogues use (a real number that must lie in the domain of the formulas, the
// prompt written again after a short message until the value is accepted; a one-letter answer).
#pragma once

#include <string>
#include <string_view>

#include "shell/console.h"

// A real number > 0.
double ReadPositiveReal(Console& console, std::string_view prompt, std::string_view refusal);

// A real number >= 0.
double ReadNonNegativeReal(Console& console, std::string_view prompt, std::string_view refusal);

// True when the whole answer is exactly one of the two one-letter texts (nothing trimmed).
bool AnswerIs(const std::string& answer, std::string_view upper, std::string_view lower);

// The two closing questions of a trial, after three empty lines: the first ("Outro diametro",
// "Outro valor para a base") counts every answer but N or n as a yes; when it is a no, the
// screen is cleared for the second ("Outra declividade", ...), which counts only S or s as a
// yes. After two noes the screen is cleared and the routine ends.
enum class NextTrial { kChangeFirst, kChangeSecond, kFinished };
NextTrial AskForNextTrial(Console& console, std::string_view firstQuestion,
                          std::string_view secondQuestion);

// The dialogue of a section's trials: the two questions that close every trial.
#pragma once

#include <string_view>

#include "shell/console.h"

// The two closing questions of a trial, after three empty lines: the first ("Outro diametro",
// "Outro valor para a base") counts every answer but N or n as a yes; when it is a no, the
// screen is cleared for the second ("Outra declividade", ...), which counts only S or s as a
// yes. After two noes the screen is cleared and the routine ends.
enum class NextTrial { kChangeFirst, kChangeSecond, kFinished };
NextTrial AskForNextTrial(Console& console, std::string_view firstQuestion,
                          std::string_view secondQuestion);

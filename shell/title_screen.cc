/*
 * Pauses through the console's own wait, so a setup without real-time waits skips it.
 */
#include "shell/title_screen.h"

void ShowTitleScreen(Console& console) { console.WaitMilliseconds(7000); }

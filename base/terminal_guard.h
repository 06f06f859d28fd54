// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The terminal given back as the program found it when a signal ends the program.
//
//   GuardTerminal          SIGINT, SIGTERM, SIGHUP and SIGQUIT end the program with status
//                          128 + the signal's number, after giving the terminal back
//   NoteGraphicsOnScreen   whether the title card covers the screen
//   TerminalGivenBack      the text written to the screen then
#pragma once

#include <signal.h>

#include <string_view>

// The signals that end the program by the guard below; the store of a file holds them back.
inline constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Saves the settings of the keyboard (when keyboard is a terminal) as they are now. When one
// of the four signals comes, the keyboard gets those settings back (echo and line mode as the
// user had them; keys typed for the program and not read yet are discarded), the screen (when
// it is a terminal) gets its colours reset and its cursor shown, and the program ends at once
// with status 128 + the signal's number. A signal ignored when the program started stays
// ignored. The constants file needs no care here: its store holds these signals back until
// the new file has replaced the old one. screenIsDumb: TERM=dumb (see TerminalGivenBack).
void GuardTerminal(int keyboard, int screen, bool screenIsDumb);

void NoteGraphicsOnScreen(bool shown);

// Colours reset and cursor shown; the screen cleared when the card covers it, otherwise the
// cursor put on a fresh row. A dumb terminal (TERM=dumb) takes no escape sequences: the fresh
// row alone.
std::string_view TerminalGivenBack(bool graphicsOnScreen, bool dumb = false);

// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The line editor: GNU readline with a key map of its own.
#include "base/line_editor.h"

#include <langinfo.h>
#include <poll.h>
#include <signal.h>

#include <cstdlib>
#include <string_view>

// readline's header needs stdio's FILE first.
#include <readline/history.h>
#include <readline/readline.h>

namespace {

constexpr int kEscape = 27;
// The bytes of the sequence one key sends arrive together; an Esc followed by nothing within
// this time is the Esc key itself.
constexpr int kSequenceWaitMs = 100;
constexpr int kHistoryLength = 500;
constexpr int kEmacsMode = 1;  // readline's editing mode for the key map set here

// The second byte of Alt and a key comes with the Esc, in the same write: a byte already there
// right after an Esc is taken as that (this many milliseconds).
constexpr int kAltKeyWaitMs = 0;

// The next key, or -1 when none comes within ms milliseconds.
int NextKeyWithin(int ms) {
  if (rl_pending_input == 0) {
    pollfd ready{fileno(rl_instream), POLLIN, 0};
    if (poll(&ready, 1, ms) != 1) return -1;
  }
  const int key = rl_read_key();
  return key < 0 ? -1 : key;
}

// A byte is waiting to be read at once.
bool NextByteIsThere() {
  pollfd ready{fileno(rl_instream), POLLIN, 0};
  return poll(&ready, 1, kAltKeyWaitMs) == 1;
}

// What the key whose sequence ends in `final` does (ESC [ parameter final, or ESC O final).
int RunSequence(int final, int parameter) {
  switch (final) {
    case 'A': return rl_get_previous_history(1, 0);
    case 'B': return rl_get_next_history(1, 0);
    case 'C': return rl_forward_char(1, 0);
    case 'D': return rl_backward_char(1, 0);
    case 'H': return rl_beg_of_line(1, 0);
    case 'F': return rl_end_of_line(1, 0);
    case '~':
      switch (parameter) {
        case 1:
        case 7: return rl_beg_of_line(1, 0);
        case 4:
        case 8: return rl_end_of_line(1, 0);
        case 3: return rl_delete(1, 0);
        default: return 0;
      }
    default: return 0;  // a key that does nothing here
  }
}

// ESC O final: the cursor keys in application mode, and the keypad's keys.
int RunKeypadSequence(int final) {
  static constexpr char kKeypad[] = "*+,-./0123456789";  // ESC O j .. ESC O y
  if (final == 'M') return rl_newline(1, '\n');
  if (final >= 'j' && final <= 'y') return rl_insert(1, kKeypad[final - 'j']);
  return RunSequence(final, 0);
}

// ESC [ parameters intermediates final, read to its end. A byte that cannot belong to it ends
// it unread, and a sequence cut short is dropped.
int RunControlSequence() {
  int parameter = 0;
  bool firstParameter = true;
  for (;;) {
    const int c = NextKeyWithin(kSequenceWaitMs);
    if (c < 0) return 0;
    if (c >= 0x40 && c <= 0x7E) return RunSequence(c, parameter);
    if (c < 0x20 || c > 0x3F) return rl_execute_next(c);
    if (c >= '0' && c <= '9' && firstParameter && parameter < 1000) {
      parameter = parameter * 10 + (c - '0');
    } else if (c == ';') {
      firstParameter = false;
    }
  }
}

// The Esc key erases the whole line; the sequences that begin with ESC are other keys, and ESC
// with any other byte sent together is Alt and a key, which types nothing.
int EscapeKey(int, int) {
  const bool together = rl_pending_input != 0 || NextByteIsThere();
  const int next = NextKeyWithin(kSequenceWaitMs);
  if (next == '[') return RunControlSequence();
  if (next == 'O') {
    const int final = NextKeyWithin(kSequenceWaitMs);
    return final < 0 ? 0 : RunKeypadSequence(final);
  }
  if (together) return 0;  // Alt and a key
  rl_kill_full_line(1, kEscape);
  if (next >= 0) rl_execute_next(next);  // Esc, then a key typed after it
  return 0;
}

void Bind(Keymap keys, int key, rl_command_func_t* command) {
  keys[key].type = ISFUNC;
  keys[key].function = command;
}

int RingTheBell(int, int) { return rl_ding(); }

// Whether the locale's character set has characters above 127 for the editor to edit whole: not
// the C or POSIX locale (ASCII), where the bytes of a UTF-8 letter would be erased one by one
// and leave on the line a byte that the screen does not show.
bool LocaleHasBytesAbove127() { return std::string_view(nl_langinfo(CODESET)) != "ANSI_X3.4-1968"; }

// Printable characters (and the bytes from 128 up, for the terminal's own character set, where
// the locale has characters there; otherwise they ring the bell) are typed; the keys above do
// what they say; every other key is unbound. The bytes from 128 up follow the locale of the
// moment the editor is made.
Keymap EditingKeys() {
  static const Keymap keys = [] {
    const Keymap map = rl_make_bare_keymap();
    for (int c = 32; c < 127; ++c) Bind(map, c, rl_insert);
    Bind(map, '\r', rl_newline);
    Bind(map, '\n', rl_newline);
    Bind(map, 127, rl_rubout);
    Bind(map, '\b', rl_rubout);
    Bind(map, 'U' & 0x1F, rl_kill_full_line);
    Bind(map, 'D' & 0x1F, rl_delete);  // on an empty line readline takes it as the end
    Bind(map, kEscape, EscapeKey);
    return map;
  }();
  const bool above127 = LocaleHasBytesAbove127();
  for (int c = 128; c < 256; ++c) Bind(keys, c, above127 ? rl_insert : RingTheBell);
  return keys;
}

// readline's settings that the key map above relies on.
void Configure() {
  static const char* const kSettings[][2] = {
      {"bind-tty-special-chars", "off"},  // the terminal's erase and kill keys keep these bindings
      {"convert-meta", "off"},            // a byte from 128 up is a character, not Alt + key
      {"input-meta", "on"},
      {"output-meta", "on"},
      {"enable-meta-key", "off"},
      {"enable-bracketed-paste", "off"},  // pasted lines arrive as typed lines
      {"horizontal-scroll-mode", "off"},
  };
  for (const auto& setting : kSettings) rl_variable_bind(setting[0], setting[1]);
  rl_editing_mode = kEmacsMode;
  rl_set_keymap(EditingKeys());
}

// Back from a stop (Ctrl-Z, then fg): the shell has written on the screen meanwhile, so the
// prompt row is drawn again, with what was typed, on the row the cursor is on.
volatile sig_atomic_t gContinued = 0;

void NoteContinued(int) { gContinued = 1; }

int RedrawAfterStop() {
  if (gContinued == 0) return 0;
  gContinued = 0;
  rl_forced_update_display();
  return 0;
}

// The stop key reaches readline as SIGTSTP, which interrupts its read and calls the hook once
// the program goes on; reads elsewhere go on through a SIGCONT (SA_RESTART).
void RedrawAfterStops() {
  struct sigaction action {};
  action.sa_handler = NoteContinued;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGCONT, &action, nullptr);
  rl_signal_event_hook = RedrawAfterStop;
}

// Earlier answers for Up and Down: each non-empty one, once when typed twice in a row.
void Remember(const std::string& line) {
  if (line.empty()) return;
  const HIST_ENTRY* last = history_get(history_base + history_length - 1);
  if (last == nullptr || line != last->line) add_history(line.c_str());
}

}  // namespace

LineEditor::LineEditor(std::FILE* keys, std::FILE* screen, ScreenRow& row)
    : screen_(screen), row_(row) {
  setenv("INPUTRC", "/dev/null", 1);  // readline reads no configuration file of the user's
  rl_readline_name = "drenagem";
  rl_instream = keys;
  rl_outstream = screen;
  rl_change_environment = 0;
  rl_initialize();
  Configure();
  using_history();
  stifle_history(kHistoryLength);
  RedrawAfterStops();
}

bool LineEditor::ReadLine(std::string& line) {
  rl_already_prompted = 1;  // the prompt is on the screen, written by the program
  gContinued = 0;           // a stop before this line left nothing to redraw
  char* typed = readline(row_.Text().c_str());
  std::fflush(screen_);
  if (typed == nullptr) return false;
  line = typed;
  std::free(typed);
  row_.StartRow();  // readline ended the line
  Remember(line);
  return true;
}

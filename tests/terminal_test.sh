#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a real 80 x 25 terminal (tmux), typed at as a person does: the menu fills the
# screen with the cursor after "OPCAO: ", a typed answer shows once, the editing keys give the
# value the screen shows, the title card shows its four quarters, keys typed meanwhile do not
# smear it and appear at the next prompt, a resize redraws it, a C locale draws it in ASCII
# and refuses the bytes of an accented letter at a prompt, a malformed number is asked again,
# the editor works with the output piped, Ctrl-Z and fg redraw the prompt row, TERM=dumb gets no escape sequences, and whatever
# ends the program (option 4, Ctrl-D, the four signals) leaves the terminal as it was and abc
# whole.
# Usage: terminal_test.sh BINARY DATA_FOLDER [KEEP_FOLDER [PART...]]: the parts named (each
# starts sessions of its own, so ctest runs them side by side), or all of them one after the
# other; a failed check's screen is saved in KEEP_FOLDER.
set -uo pipefail
binary=$(realpath "$1") data=$(realpath "$2") keep=${3:-.}
parts=("${@:4}")
[ ${#parts[@]} -gt 0 ] || parts=(card keys lines stopped signals)
run="terminal $(IFS=' '; echo "${parts[*]}")"  # what the last line and the saved screens name
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }
work=$(mktemp -d)
socket="drenagem-terminal-$$"
t() { tmux -L "$socket" "$@"; }
target=
screen() { t capture-pane -p -t "$target" "$@"; }
keys() { t send-keys -t "$target" -- "$@"; }
row() { screen | sed -n "${1}p"; }
cursor() { t display -p -t "$target" '#{cursor_x},#{cursor_y}'; }
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
    local saved="$keep/${run// /-}-failure-$failures.txt"
    screen -e >"$saved"
    echo "  screen saved in $saved:"
    screen | sed 's/^/  | /'
  fi
}
poll() {  # poll COMMAND...: up to 30 s for COMMAND to succeed (a loaded machine is slow)
  for _ in $(seq 600); do
    "$@" && return 0
    sleep 0.05
  done
  echo "(waited 30 s in vain for: $*)"
  return 1
}
shows() { screen | grep -qF -- "$1"; }
wait_for() { poll shows "$1"; }  # wait_for TEXT: TEXT on the screen
row_is() { [ "$(row "$1")" = "$2" ]; }
card_is_up() { screen -e | sed -n 1p | grep -q $'\e\\[42m'; }
finish() {
  t kill-server 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# start NAME [VARIABLE=VALUE...]: the program in a new 80 x 25 session NAME, in the folder
# $work/NAME holding the data files (and abc, when $work/abc.old is there). When the program
# ends, the shell in the session writes its exit status to NAME.status and the terminal's
# settings (stty -a) to NAME.stty beside the folder. With args set, they follow the program's
# name on its command line. With term set, TERM is that; with
# piped_output set, standard output goes through tee into NAME/sessao.txt; with job_control
# set, the shell has job control, and a program stopped (Ctrl-Z) is put back in the foreground
# (fg) fg_after seconds later (half a second unless set), as a user does. After the program, the
# shell reads for a second what is left typed on the terminal into NAME.rest.
start() {
  local name=$1
  shift
  folder="$work/$name"
  mkdir -p "$folder"
  cp "$data"/*.TXT "$folder/"
  [ -f "$work/abc.old" ] && cp "$work/abc.old" "$folder/abc"
  local launch="env $* TERM=${term:-tmux-256color} '$binary' ${args:-}"
  local run="$launch
echo \$? >'$folder.status'"
  if [ -n "${piped_output:-}" ]; then
    run="$launch | tee '$folder/sessao.txt'
echo \${PIPESTATUS[0]} >'$folder.status'"
  elif [ -n "${job_control:-}" ]; then
    run="set -m
$launch
status=\$?
if [ \$status = 148 ]; then sleep ${fg_after:-0.5}; fg; status=\$?; fi
echo \$status >'$folder.status'"
  fi
  cat >"$folder.run" <<EOF
#!/usr/bin/env bash
cd '$folder'
$run
stty -a >'$folder.stty'
read -r -t 1 rest; printf '%s' "\$rest" >'$folder.rest'
exec sleep 600
EOF
  chmod +x "$folder.run"
  t -f /dev/null new-session -d -s "$name" -x 80 -y 25 "exec '$folder.run'"
  target=$name
  wait_for "OPCAO:" || { check "the program starts in session $name" false; exit 1; }
}
use() { target=$1 folder="$work/$1"; }  # use NAME: the session NAME, started before, again
new_constants() {  # option 2 with constants typed anew, up to the prompt of A
  keys "2" Enter
  wait_for "(1) ou manter"
  keys "1" Enter
  wait_for "Valor de A ="
}
stored_b() { sed -n 2p "$folder/abc" | tr -d '\r'; }  # B as abc holds it, without the CR
# ended: the program has ended and the shell after it has recorded the terminal's settings
# (NAME.stty is written just after NAME.status, so a loaded machine may see one without the other).
ended() { poll test -s "$folder.status" && poll test -s "$folder.stty"; }
status() { cat "$folder.status" 2>/dev/null; }
program() { pgrep -P "$(t display -p -t "$target" '#{pane_pid}')"; }
terminal_mode() {  # the settings NAME.stty recorded: echo and line mode on
  local settings
  settings=$(tr ' ' '\n' <"$folder.stty")
  grep -qx echo <<<"$settings" && grep -qx icanon <<<"$settings" &&
    ! grep -qx -- -echo <<<"$settings" && ! grep -qx -- -icanon <<<"$settings"
}
cursor_shown() { [ "$(t display -p -t "$target" '#{cursor_flag}')" = 1 ]; }
no_card_colours() { ! screen -e | grep -q $'\e\\[4[1-7]m'; }

# ---------------------------------------------------------------------------------------------
# A whole option 1, with a line typed during the card, then option 4. While its card waits, the
# card of a second session is looked at (the two waits of seven seconds run at once).
part_card() {
  start main LANG=C.UTF-8
  check "the menu comes up" shows "OPCAO:"
  check "the menu fills the 25 rows" test "$(screen | wc -l)" -eq 25
  check "row 2 is 76 asterisks" test "$(row 2)" = "$(printf '%.0s*' $(seq 76))"
  check "row 25 is the prompt" test "$(row 25)" = "                               OPCAO:"
  check "the cursor waits after 'OPCAO: '" test "$(cursor)" = "38,24"

  keys "12"
  check "a typed answer shows once" poll row_is 25 "                               OPCAO: 12"

  # Backspace turns 12 into 1: option 1 and its title card.
  keys BSpace BSpace "1" Enter
  poll card_is_up
  card=$(screen -e)
  echo "$card" >"$work/card.txt"
  quarters() {
    echo "$card" | sed -n 1p | grep -q $'\e\\[42m.*\e\\[41m' &&
      echo "$card" | sed -n 25p | grep -q $'\e\\[44m.*\e\\[45m'
  }
  check "the card shows green and red above, blue and magenta below" quarters
  [ "$failures" -eq 0 ] || cp "$work/card.txt" "$keep/${run// /-}-title-card.txt"

  # Typed while the card shows: not drawn on it, read by option 1 as the number of years and
  # shown at its prompt with its line end, as if typed there.
  keys "10" Enter
  sleep 0.3
  check "keys typed during the card do not show on it" sh -c "! tmux -L '$socket' capture-pane -p -t main | grep -q '10'"

  # ---------------------------------------------------------------------------------------------
  # In the C locale, while the first session's card waits: the card in plain ASCII, redrawn when
  # the terminal is resized, and a line begun during the card (finished at the prompt below).

  start ascii LC_ALL=C
  keys "1" Enter
  poll card_is_up
  ascii_only() { ! screen | LC_ALL=C grep -q '[^ -~]'; }
  check "in the C locale the card is plain ASCII" ascii_only
  cross() {  # cross COLUMN: the cross's column in the top ten rows, clear of the texts
    [ "$(screen | sed -n 1,10p | cut -c"$1" | sort -u)" = '|' ]
  }
  check "its cross is drawn with ASCII strokes" cross 40
  keys "1"
  t resize-window -t ascii -x 100 -y 30
  redrawn() {
    [ "$(screen | wc -l)" -eq 30 ] && screen -e | sed -n 30p | grep -q $'\e\\[44m.*\e\\[45m' &&
      cross 50
  }
  check "a resize redraws the card at the new size" poll redrawn
  t resize-window -t ascii -x 80 -y 25

  # The first session after its card.
  use main
  check "after the card, option 1 has read the number of years" \
    wait_for "Entre com os valores de precipitacao, em mm:"
  check "the line typed during the card shows at the prompt, then its line end" eval \
    'row_is 3 "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: 10" &&
     row_is 4 "" && row_is 5 "Entre com os valores de precipitacao, em mm:"'
  check "the terminal is out of the card's colours" no_card_colours
  check "the cursor is shown again" cursor_shown
  check "the screen is not left in the alternate buffer" test "$(t display -p -t main '#{alternate_on}')" = 0

  keys "55" Enter
  check "typed answers echo again" poll sh -c "tmux -L '$socket' capture-pane -p -t main | grep -qx '55'"
  for value in 60 70 80 90 100 110 120 130 140; do keys "$value" Enter; done
  check "the series gives its mean" wait_for "O valor medio das precipitacoes e igual a   95.50mm"
  keys "C" Enter
  keys "25" Enter
  check "option 1 ends with its constants" wait_for "Tecle ENTER para voltar ao menu..."
  keys Enter
  check "back at the menu" wait_for "OPCAO:"
  keys "4" Enter
  ended
  check "option 4 ends the program with status 0" test "$(status)" = 0
  check "the terminal keeps echo and line mode after option 4" terminal_mode

  # ---------------------------------------------------------------------------------------------
  # The second session after its card: the line begun during it, finished at the prompt.

  use ascii
  prompt="Entre com o NUMERO de dados pluviometricos fornecidos pela SERK:"
  check "a part of a line typed during the card shows at the prompt" poll row_is 3 "$prompt 1"
  check "and the cursor waits after it" test "$(cursor)" = "$((${#prompt} + 2)),2"
  keys "0" Enter
  check "finished there, it is read whole" wait_for "Entre com os valores de precipitacao, em mm:"
  check "and the screen shows the value read" row_is 3 "$prompt 10"
  t kill-session -t ascii
}

# ---------------------------------------------------------------------------------------------
# The editing keys: what is typed at "Valor de B = " (option 2, after A = 55), the line the
# screen then shows and the B stored in abc. Ctrl-D on the next, empty, line ends the input.
part_keys() {
  key_case() {  # key_case NAME SHOWN STORED KEYS...; the key "=" waits for the line to be empty
    local name=$1 shown=$2 stored=$3
    shift 3
    start "keys-$name" "${key_locale:-LANG=C.UTF-8}"
    new_constants
    keys "55" Enter
    wait_for "Valor de B ="
    for key in "$@"; do
      if [ "$key" = "=" ]; then
        poll row_is 2 "Valor de B ="
      else
        keys "$key"
      fi
    done
    keys Enter
    wait_for "Valor de C ="
    check "keys $name: the screen shows 'Valor de B = $shown'" row_is 2 "Valor de B = $shown"
    keys "0.2" Enter
    wait_for "remoto da bacia"
    check "keys $name: B = $stored is stored" \
      test "$(stored_b)" = "$stored"
    keys C-d
    ended
    check "keys $name: Ctrl-D on an empty line ends the input with status 99" test "$(status)" = 99
    t kill-session -t "$target"
  }
  key_case esc 100 " 100.0000" "55" Escape "=" "100"
  key_case alt 55 "  55.0000" "55" M-1 M-BSpace
  key_case left -0.6 "  -0.6000" "0.6" Left Left Left "-"
  key_case backspace 10 "  10.0000" "12" BSpace "0"
  key_case up 55 "  55.0000" Up
  key_case up-down 55 "  55.0000" Up Up Down
  key_case ctrl-u 7 "   7.0000" "123" C-u "7"
  key_case home-end -0.65 "  -0.6500" "0.6" Home "-" End "5"
  key_case delete 0.6 "   0.6000" "90.6" Home DC
  key_case other-keys 42 "  42.0000" "4" F1 PPage F12 IC "2"
  # In the C locale the editor cannot take a letter of two bytes whole: it refuses both bytes,
  # and Backspace erases what the screen shows.
  key_locale=LC_ALL=C key_case c-locale-accent 5 "   5.0000" "5á"
  key_locale=LC_ALL=C key_case c-locale-backspace 7 "   7.0000" "5á" BSpace BSpace "7"
}

# ---------------------------------------------------------------------------------------------
# The line editor whatever standard output is: piped through tee, the keys still edit.
part_lines() {
  piped_output=1 start piped LANG=C.UTF-8
  keys "2" Enter
  # The clear is a form feed on a pipe, so where the question wraps on the screen varies: the
  # copy tee keeps says when it is asked.
  poll grep -qF "(1) ou manter" "$folder/sessao.txt"
  keys "1" Enter
  wait_for "Valor de A ="
  keys "12" Left "3" Enter
  wait_for "Valor de B ="
  check "output piped: the screen shows 'Valor de A = 132'" shows "Valor de A = 132"
  keys "-0.8" Enter "0.2" Enter
  wait_for "remoto da bacia"
  check "output piped: A = 132 is stored" test "$(sed -n 1p "$folder/abc" | tr -d '\r')" = " 132.0000"
  check "output piped: the record holds the prompts" grep -q "Valor de A = " "$folder/sessao.txt"
  keys C-d
  ended
  check "output piped: Ctrl-D ends the input with status 99" test "$(status)" = 99
  t kill-session -t "$target"

  # ---------------------------------------------------------------------------------------------
  # A malformed number typed at a prompt: refused with the line that explains it, on the screen,
  # and its prompt asked again on the next row; the answers before it stay, and the session goes
  # on. Read from a data file saved with a byte-order mark, it is error 106 and its line, after a
  # line typed ahead during the title card, which is discarded rather than left for the shell.

  args="--memorial obra.md" start second-chance LANG=C.UTF-8
  new_constants
  keys "60" Enter
  wait_for "Valor de B ="
  keys "-0,8" Enter
  wait_for "tem virgula; use o ponto."
  check "a malformed number is refused on the screen with its line" \
    shows 'drenagem: resposta a "Valor de B =": "-0,8" tem virgula; use o ponto.'
  prompt_again() { screen | grep -qx 'Valor de B ='; }  # a row of its own, nothing typed yet
  check "its prompt is asked again on the row below" prompt_again
  keys "-0.8" Enter "0.2" Enter
  wait_for "remoto da bacia"
  check "the answer before it stays: A = 60 is stored" \
    test "$(sed -n 1p "$folder/abc" | tr -d '\r')" = "  60.0000"
  check "the answer typed again is taken: B = -0.8 is stored" test "$(stored_b)" = "  -0.8000"
  keys "200" Enter "1" Enter
  wait_for "Valor de C:"
  keys "0.9" Enter
  wait_for "area da bacia"
  keys "50000" Enter
  wait_for "outra bacia"
  keys "N" Enter
  wait_for "OPCAO:"
  keys "4" Enter
  ended
  check "the session goes on to its end (option 4, status 0)" test "$(status)" = 0
  # the record keeps the answers, not the line refused: its replay, piped, is the same
  replay=$(cd "$folder" && "$binary" --refazer obra.md 2>&1)
  check "the record of the session replays the same" test $? -eq 0
  check "its one section is the same" grep -q "igual" <<<"$replay"
  t kill-session -t "$target"

  start typed-ahead-bom LANG=C.UTF-8
  { printf '\357\273\277'; cat "$data/GUMBEL.TXT"; } >"$folder/GUMBEL.TXT"
  keys "1" Enter
  poll card_is_up
  keys "echo LEAK" Enter
  ended
  check "a byte-order mark in a data file is error 106" test "$(status)" = 106
  check "its line names the file, the line and the mark" \
    shows 'drenagem: GUMBEL.TXT, linha 1: "1.058" tem a marca BOM do UTF-8.'
  poll test -e "$folder.rest"  # written after a second's read of what is left typed
  check "the line typed ahead is discarded" test -e "$folder.rest" -a ! -s "$folder.rest"
  t kill-session -t "$target"
}

# ---------------------------------------------------------------------------------------------
# Ctrl-Z at a prompt, then fg: the prompt row and what was typed are drawn again, and the value
# taken is the one shown.
part_stopped() {
  job_control=1 start stopped LANG=C.UTF-8
  new_constants
  keys "55" Enter
  wait_for "Valor de B ="
  keys "12"
  poll shows "Valor de B = 12"
  keys C-z
  redrawn_row() {  # the cursor's row, after fg has written the program's command line
    screen | grep -q "TERM=tmux-256color" && row_is "$(($(cursor | cut -d, -f2) + 1))" "Valor de B = 12"
  }
  check "after Ctrl-Z and fg the prompt row is drawn again with what was typed" poll redrawn_row
  check "and the cursor waits after it" test "$(cursor | cut -d, -f1)" = 15
  keys "3" Enter
  wait_for "Valor de C ="
  keys "0.2" Enter
  wait_for "remoto da bacia"
  check "after fg the value shown is stored: B = 123" \
    test "$(stored_b)" = " 123.0000"
  keys C-d
  ended
  check "after fg Ctrl-D still ends the input with status 99" test "$(status)" = 99
  check "after fg the terminal keeps echo and line mode" terminal_mode
  t kill-session -t "$target"

  # Ctrl-Z during the title card: the shell gets a text screen with its cursor, fg brings the card
  # back, and the seven seconds do not count the time stopped (4 s here).

  fg_after=4 job_control=1 start card-stopped LANG=C.UTF-8
  keys "1" Enter
  poll card_is_up
  sleep 1
  keys C-z
  check "Ctrl-Z during the card: the cursor is shown" poll cursor_shown
  check "Ctrl-Z during the card: no card colours left" poll no_card_colours
  check "fg brings the card back" poll card_is_up
  sleep 4.5  # 9.5 s after the card came up, 5.5 s of it shown
  check "the time stopped does not count: the card still shows" card_is_up
  check "then the card gives way to option 1" wait_for "Entre com o NUMERO de dados"
  keys C-d
  ended
  t kill-session -t "$target"
}

# ---------------------------------------------------------------------------------------------
# TERM=dumb: no escape sequence reaches the terminal, not even from a signal; a clear is a form
# feed.
part_signals() {
  term=dumb start dumb LANG=C.UTF-8
  t pipe-pane -t dumb -o "cat >'$work/dumb.raw'"
  new_constants
  kill -s TERM "$(program)"
  ended
  check "TERM=dumb: SIGTERM still ends the program with status 143" test "$(status)" = 143
  check "TERM=dumb: the clears are form feeds" grep -q $'\f' "$work/dumb.raw"
  check "TERM=dumb: no escape sequences" sh -c "! grep -q \"\$(printf '\\033')\" '$work/dumb.raw'"
  t kill-session -t "$target"

  # ---------------------------------------------------------------------------------------------
  # The four signals, during the card and at a prompt (after new constants were stored), and
  # Ctrl-C typed at a prompt: status 128 + n, the terminal as it was, abc whole, no other file.

  kNewAbc=$(printf ' 100.0000\r\n  -0.6000\r\n  10.0000\r')
  listing() { (cd "$1" && ls -A | LC_ALL=C sort); }
  files_before=$({ (cd "$data" && ls -- *.TXT); echo abc; } | LC_ALL=C sort)
  signal_case() {  # signal_case SIGNAL NUMBER WHERE (card, prompt or key)
    local signal=$1 number=$2 where=$3
    start "signal-$signal-$where" LANG=C.UTF-8
    local abc=$(cat "$folder/abc")
    if [ "$where" = card ]; then
      keys "1" Enter
      poll card_is_up
      keys "12"  # typed for the program, not for the shell after it
    else
      new_constants
      for value in 100 -0.6 10; do keys "$value" Enter; done
      wait_for "remoto da bacia"
      keys "20"
      poll shows "drenagem: 20"
      abc=$kNewAbc
    fi
    if [ "$where" = key ]; then
      keys C-c
    else
      kill -s "$signal" "$(program)"
    fi
    ended
    local what="$signal $where"
    check "$what: status $((128 + number))" test "$(status)" = "$((128 + number))"
    check "$what: echo and line mode as before" terminal_mode
    check "$what: the cursor is shown" cursor_shown
    check "$what: no card colours left" no_card_colours
    check "$what: abc whole" test "$(cat "$folder/abc")" = "$abc"
    check "$what: no other file in the folder" test "$(listing "$folder")" = "$files_before"
    t kill-session -t "$target"
  }
  for where in card prompt; do
    signal_case INT 2 "$where"
    signal_case TERM 15 "$where"
    signal_case HUP 1 "$where"
    signal_case QUIT 3 "$where"
  done
  signal_case INT 2 key
}

for part in "${parts[@]}"; do
  case $part in
    card) rm -f "$work/abc.old" ;;  # option 1 from a folder without abc
    keys | lines | stopped | signals)  # from the constants kept in abc
      printf '  60.0000\r\n  -0.8000\r\n   0.2000\r\n' >"$work/abc.old" ;;
    *) echo "no part named $part (card, keys, lines, stopped, signals)"; exit 2 ;;
  esac
  "part_$part"
done

if [ "$failures" -eq 0 ]; then
  echo "$run: 1 passed, 0 failed"
else
  echo "$run: 0 passed, 1 failed ($failures checks)"
  exit 1
fi

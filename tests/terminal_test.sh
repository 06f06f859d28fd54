#!/usr/bin/env bash
# The program in a real 80 x 25 terminal (tmux), typed at as a person does: the menu fills the
# screen with the cursor after "OPCAO: ", a typed answer shows once, Backspace corrects a
# number, the title card shows its four quarters, keys typed meanwhile do not smear it and
# reach option 1, and the terminal is back to normal after it.
set -uo pipefail
binary=$1 data=$2 keep=${3:-.}
command -v tmux >/dev/null || { echo "tmux is missing"; exit 77; }
scratch=$(mktemp -d)
socket="drenagem-terminal-$$"
cp "$data"/*.TXT "$scratch/"
t() { tmux -L "$socket" "$@"; }
screen() { t capture-pane -p -t 0 "$@"; }
row() { screen | sed -n "${1}p"; }
cursor() { t display -p -t 0 '#{cursor_x},#{cursor_y}'; }
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
    screen -e >"$keep/terminal-failure-$failures.txt"
    echo "  screen saved in $keep/terminal-failure-$failures.txt:"
    screen | sed 's/^/  | /'
  fi
}
wait_for() {  # wait_for TEXT: up to 10 s for TEXT on the screen
  for _ in $(seq 100); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  return 1
}
finish() {
  t kill-server 2>/dev/null
  rm -rf "$scratch"
}
trap finish EXIT

t -f /dev/null new-session -d -x 80 -y 25 -c "$scratch" \
  "env LANG=C.UTF-8 TERM=tmux-256color '$binary'; echo \$? >'$scratch/status'; sleep 120"

check "the menu comes up" wait_for "OPCAO:"
check "the menu fills the 25 rows" test "$(screen | wc -l)" -eq 25
check "row 2 is 76 asterisks" test "$(row 2)" = "$(printf '%.0s*' $(seq 76))"
check "row 25 is the prompt" test "$(row 25)" = "                               OPCAO:"
check "the cursor waits after 'OPCAO: '" test "$(cursor)" = "38,24"

t send-keys -t 0 "12"
sleep 0.3
check "a typed answer shows once" test "$(row 25)" = "                               OPCAO: 12"

# Backspace turns 12 into 1: option 1 and its title card.
t send-keys -t 0 BSpace BSpace "1" Enter
sleep 1.5
card=$(screen -e)
echo "$card" >"$scratch/card.txt"
quarters() {
  echo "$card" | sed -n 1p | grep -q $'\e\\[42m.*\e\\[41m' &&
    echo "$card" | sed -n 25p | grep -q $'\e\\[44m.*\e\\[45m'
}
check "the card shows green and red above, blue and magenta below" quarters
[ "$failures" -eq 0 ] || cp "$scratch/card.txt" "$keep/terminal-title-card.txt"

# Typed while the card shows: not drawn on it, read by option 1 as the number of years.
t send-keys -t 0 "10" Enter
sleep 0.3
check "keys typed during the card do not show on it" sh -c "! tmux -L '$socket' capture-pane -p -t 0 | grep -q '10'"
check "after the card, option 1 has read the number of years" \
  wait_for "Entre com os valores de precipitacao, em mm:"
check "the terminal is out of the card's colours" sh -c "! tmux -L '$socket' capture-pane -p -e -t 0 | grep -q $'\e\\[4[1-7]m'"
check "the cursor is shown again" test "$(t display -p -t 0 '#{cursor_flag}')" = 1
check "the screen is not left in the alternate buffer" test "$(t display -p -t 0 '#{alternate_on}')" = 0

t send-keys -t 0 "55" Enter
sleep 0.3
check "typed answers echo again" sh -c "tmux -L '$socket' capture-pane -p -t 0 | grep -qx '55'"
for value in 60 70 80 90 100 110 120 130 140; do t send-keys -t 0 "$value" Enter; done
check "the series gives its mean" wait_for "O valor medio das precipitacoes e igual a   95.50mm"
t send-keys -t 0 "C" Enter
t send-keys -t 0 "25" Enter
check "option 1 ends with its constants" wait_for "Tecle ENTER para voltar ao menu..."
t send-keys -t 0 Enter
check "back at the menu" wait_for "OPCAO:"
t send-keys -t 0 "4" Enter
for _ in $(seq 50); do [ -s "$scratch/status" ] && break; sleep 0.1; done
check "option 4 ends the program with status 0" test "$(cat "$scratch/status" 2>/dev/null)" = 0

if [ "$failures" -eq 0 ]; then
  echo "terminal: 1 passed, 0 failed"
else
  echo "terminal: 0 passed, 1 failed ($failures checks)"
  exit 1
fi

#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times whole scripted sessions of options 2 and 3 against `cat` of the same answers, and
# measures the program's peak memory; then the same sessions with a calculation record
# (--memorial, growing over the runs as a project's does) against those without, as a ratio.
# With RELEASE set, the same sessions against that build of the program.
set -euo pipefail
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
data=$(cd "$(dirname "$0")/../data" && pwd)
runs=${RUNS:-200}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$data"/*.TXT "$scratch/"
cd "$scratch"
printf '  60.0000\r\n  -0.8000\r\n   0.2000\r\n' >abc
printf '2\n2\n200\n1\n0.9\n50000\ns\n1000\n3\n0.5\n10\n200000\nN\n4\n' >option2
printf '3\n2\nS\n0.5\n15\n100\n\n0.013\nG\n0.005\n0.8\n\n\n\nN\nN\n\n4\n' >option3

elapsed() {  # elapsed COMMAND INPUT [ARGUMENTS...]: seconds for RUNS runs
  local start end command=$1 input=$2
  shift 2
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$command" "$@" <"$input" >/dev/null; done
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000" | bc
}
for session in option2 option3; do
  program=$(elapsed "$binary" "$session")
  baseline=$(elapsed cat "$session")
  memory=$(/usr/bin/time -f %M "$binary" <"$session" 2>&1 >/dev/null | tail -n 1)
  printf '%s: %d runs, drenagem %.3f s, cat %.3f s, ratio %.2f, peak memory %d KiB\n' \
    "$session" "$runs" "$program" "$baseline" "$(echo "scale=4; $program / $baseline" | bc)" "$memory"
done
# With and without the record in turn, run by run, so that the load of a shared machine falls
# on both alike: the record in the scratch folder, whose disk makes each section's flush
# (fsync) cost what it costs there, and in memory (/dev/shm), which leaves the program's own
# cost of the record.
shm=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch" "$shm"' EXIT
for place in "$scratch" "$shm"; do
for session in option2 option3; do
  record=$place/memorial.md
  rm -f "$record"
  with=0 without=0
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    "$binary" --memorial "$record" <"$session" >/dev/null
    t1=$(date +%s%N)
    "$binary" <"$session" >/dev/null
    t2=$(date +%s%N)
    with=$((with + t1 - t0)) without=$((without + t2 - t1))
  done
  printf '%s, record in %s (%s): %d runs, with --memorial %.3f s, without %.3f s, ratio %.3f\n' \
    "$session" "$place" "$(stat -f -c %T "$place")" "$runs" \
    "$(echo "scale=6; $with / 1000000000" | bc)" "$(echo "scale=6; $without / 1000000000" | bc)" \
    "$(echo "scale=4; $with / $without" | bc)"
done
done
# Against another build of the program (the release's, say: RELEASE=/path/to/drenagem), run by
# run in turn on the same sessions: the ratio of this build's time to that one's.
if [ -n "${RELEASE:-}" ]; then
  release=$(cd "$(dirname "$RELEASE")" && pwd)/$(basename "$RELEASE")
  for session in option2 option3; do
    this=0 that=0
    for _ in $(seq "$runs"); do
      t0=$(date +%s%N)
      "$binary" <"$session" >/dev/null
      t1=$(date +%s%N)
      "$release" <"$session" >/dev/null
      t2=$(date +%s%N)
      this=$((this + t1 - t0)) that=$((that + t2 - t1))
    done
    printf '%s against %s: %d runs, %.3f s and %.3f s, ratio %.3f\n' "$session" "$release" \
      "$runs" "$(echo "scale=6; $this / 1000000000" | bc)" "$(echo "scale=6; $that / 1000000000" | bc)" \
      "$(echo "scale=4; $this / $that" | bc)"
  done
fi

#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the calculation record where its size could make it slow, each case at a size N and at
# 4N, so that the growth shows (linear: about 4 times; quadratic: 16):
#   open      a session started on a record whose last section is large (MB of table rows),
#             which ends at once (the time to read back the last section's number);
#   choices   --refazer of one session of K menu choices, one catchment each;
#   catchment --refazer of one session of one choice of option 2 with K catchments (each
#             section holds the answers since the choice: the record grows as K^2);
#   crafted   --refazer of a made-up record of M sections whose fenced blocks never close, each
#             with an end marker that does not match it.
# Usage: bench/record_bench.sh BUILD/drenagem [SECONDS]  (SECONDS: the most one run may take,
# 300 by default; a run that takes longer is shown as "> SECONDS s")
set -euo pipefail
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
limit=${2:-300}
data=$(cd "$(dirname "$0")/../data" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$data"/*.TXT "$scratch/"
cd "$scratch"
kept=$'  60.0000\r\n  -0.8000\r\n   0.2000\r\n'

seconds() {  # seconds COMMAND...: the time of one run, standard input from the file input
  local start end status=0
  start=$(date +%s%N)
  timeout "$limit" "$@" <input >/dev/null 2>&1 || status=$?
  end=$(date +%s%N)
  if [ "$status" -eq 124 ]; then
    echo "> $limit"
    return
  fi
  echo "scale=3; ($end - $start) / 1000000000" | bc
}

large_record() {  # large_record MB: a record whose one section holds MB megabytes of rows
  {
    printf '# Memorial de cálculo — sessão de 2027-01-01 00:00:00 +0000\n\n'
    printf '## Seção 1 — Rede · 2027-01-01 00:00:00 +0000\n\n'
    awk -v mb="$1" 'BEGIN {
      row = "| `T%07d` | 1722.482 | 137.799 | 9.222 | 1.7225 | 1.000 | 2.458914 | 0.835 |\n"
      for (i = 0; i < mb * 1048576 / 80; ++i) printf row, i
    }'
    printf '\n<!-- fim da seção 1 · sha256 0 -->\n'
  } >large.md
}

recorded() {  # recorded ANSWERS: a record of one session with those answers, as record.md
  rm -f record.md abc
  printf '%s' "$kept" >abc
  printf '%b' "$1" >input
  "$binary" --memorial record.md <input >/dev/null 2>&1 || true
  : >input
}

crafted() {  # crafted M: M sections, each with an answers block that never closes
  {
    printf '# Memorial de cálculo — sessão de 2027-01-01 00:00:00 +0000\n\n'
    awk -v m="$1" 'BEGIN {
      for (i = 1; i <= m; ++i) {
        printf "## Seção %d — Bacia · t\n\n### Respostas\n\n```text\n2\n", i
        printf "<!-- fim da seção %d · sha256 0 -->\n\n", i
      }
    }'
  } >crafted.md
}

report() {  # report CASE SIZE BYTES SECONDS
  printf '%-10s %8s  record %10s bytes  %8s s\n' "$1" "$2" "$3" "$4"
}

printf '4\n' >quit
for mb in ${OPEN_MB:-5 20}; do
  large_record "$mb"
  cp quit input
  report open "${mb}MB" "$(stat -c %s large.md)" "$(seconds "$binary" --memorial large.md)"
done
for k in ${CHOICES:-250 1000}; do
  answers=""
  for _ in $(seq "$k"); do answers+='2\n2\n200\n1\n0.9\n50000\nN\n'; done
  recorded "${answers}4\n"
  report choices "$k" "$(stat -c %s record.md)" "$(seconds "$binary" --refazer record.md)"
done
for k in ${CATCHMENTS:-100 400}; do
  answers='2\n2\n'
  for _ in $(seq $((k - 1))); do answers+='200\n1\n0.9\n50000\ns\n'; done
  recorded "${answers}200\n1\n0.9\n50000\nN\n4\n"
  report catchment "$k" "$(stat -c %s record.md)" "$(seconds "$binary" --refazer record.md)"
done
: >input
for m in ${CRAFTED:-2000 8000}; do
  crafted "$m"
  report crafted "$m" "$(stat -c %s crafted.md)" "$(seconds "$binary" --refazer crafted.md)"
done

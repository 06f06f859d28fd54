#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times drenagem --rede on generated trees of 10^3, 10^4 and 10^5 reaches and measures its peak
# memory. Each tree is binary, written from the outlet up (every reach before those that flow
# into it, the order that asks most of the sort): a catchment of 2000 m2 at every reach, an
# automatic gallery where at most 15 reaches drain through, a rectangular ditch wide enough for
# the rest.
set -euo pipefail
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
runs=${RUNS:-3}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf '  60.0000\r\n  -0.8000\r\n   0.2000\r\n' >abc

tree() {  # tree N: the table of a binary tree of N reaches
  awk -v N="$1" 'BEGIN {
    for (i = N - 1; i >= 0; --i) { size[i] += 1; if (i > 0) size[int((i - 1) / 2)] += size[i] }
    print "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n," \
          "sistema,declividade_m_m,dimensao_m"
    for (i = 0; i < N; ++i) {
      down = i == 0 ? "" : "R" int((i - 1) / 2)
      conduit = size[i] <= 15 ? "G,0.005," : sprintf("R,0.005,%.2f", sqrt(0.05 * size[i]))
      printf "R%d,%s,2000,0.8,100,1,,50,0.013,%s\n", i, down, conduit
    }
  }'
}

for count in 1000 10000 100000; do
  tree "$count" >"tree$count.csv"
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do
    status=0
    "$binary" --rede "tree$count.csv" >/dev/null || status=$?
    # 10: sized whole, some reaches failing a design check (the wide ditches are fast)
    if [ "$status" -ne 0 ] && [ "$status" -ne 10 ]; then
      "$binary" --rede "tree$count.csv" 2>&1 >/dev/null | head -n 1 >&2
      exit 1
    fi
  done
  end=$(date +%s%N)
  memory=$( (/usr/bin/time -f %M "$binary" --rede "tree$count.csv" 2>&1 >/dev/null || true) | tail -n 1)
  printf '%6d reaches: %.3f s a run (%d runs), peak memory %d KiB, table %d KiB\n' "$count" \
    "$(echo "scale=6; ($end - $start) / 1000000000 / $runs" | bc)" "$runs" "$memory" \
    $(($(stat -c %s "tree$count.csv") / 1024))
done

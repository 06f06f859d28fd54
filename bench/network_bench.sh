#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times drenagem --rede on the generated tables of bench/network_tables.sh and measures its peak
# memory, each figure a ratio measured in the same run on the same machine:
#   - binary trees of 10^3, 10^4 and 10^5 reaches: the time of a run and its peak memory;
#   - 10^5 reaches against Debian's awk (mawk) summing a column of the same table (target: at
#     most 8 times);
#   - the peak memory of 10^5 reaches against the table's size plus 300 bytes a reach plus the
#     program's floor (its peak memory for a table of ten reaches);
#   - galleries forced to 2.00 m below catchments of 50 m2 (about 28 times their minimum
#     diameter) against ordinary automatic galleries, reach for reach (target: at most 3 times);
#   - the chain of oversized galleries at 10^3 and 10^4 reaches (linear: 10 times).
set -euo pipefail
binary=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
tables=$(cd "$(dirname "$0")" && pwd)/network_tables.sh
runs=${RUNS:-5}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf '  60.0000\r\n  -0.8000\r\n   0.2000\r\n' >abc

seconds() {  # seconds COMMAND...: the mean time of RUNS runs of the command, output discarded
  local start end status
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do
    status=0
    "$@" >/dev/null || status=$?
    # 10: sized whole, some reaches failing a design check
    if [ "$status" -ne 0 ] && [ "$status" -ne 10 ]; then
      "$@" 2>&1 >/dev/null | head -n 1 >&2
      exit 1
    fi
  done
  end=$(date +%s%N)
  echo "scale=6; ($end - $start) / 1000000000 / $runs" | bc
}
peak() {  # peak TABLE: the peak memory of a run, KiB
  (/usr/bin/time -f %M "$binary" --rede "$1" 2>&1 >/dev/null || true) | tail -n 1
}
ratio() { echo "scale=2; $1 / $2" | bc; }

for count in 10 1000 10000 100000; do "$tables" tree "$count" >"tree$count.csv"; done
for count in 1000 10000 100000; do
  printf '%6d reaches: %.3f s a run, peak memory %d KiB, table %d KiB\n' "$count" \
    "$(seconds "$binary" --rede "tree$count.csv")" "$(peak "tree$count.csv")" \
    $(($(stat -c %s "tree$count.csv") / 1024))
done

drenagem=$(seconds "$binary" --rede tree100000.csv)
awk=$(seconds mawk -F, '{ sum += $3 } END { print sum }' tree100000.csv)
printf '10^5 reaches: drenagem %.3f s, mawk summing a column %.3f s: %s times (target 8)\n' \
  "$drenagem" "$awk" "$(ratio "$drenagem" "$awk")"

floor=$(peak tree10.csv)
used=$(peak tree100000.csv)
size=$(stat -c %s tree100000.csv)
budget=$((floor + (size + 300 * 100000) / 1024))
printf '10^5 reaches: peak memory %d KiB, budget %d KiB (floor %d KiB + table %d KiB + 300 bytes a reach): %s of it\n' \
  "$used" "$budget" "$floor" $((size / 1024)) "$(ratio "$used" "$budget")"

"$tables" forced 10000 >forced.csv
"$tables" pairs 10000 >pairs.csv
forced=$(seconds "$binary" --rede forced.csv)
ordinary=$(seconds "$binary" --rede pairs.csv)
printf '10^4 galleries forced to 2.00 m %.3f s, 10^4 ordinary ones %.3f s: %s times (target 3)\n' \
  "$forced" "$ordinary" "$(ratio "$forced" "$ordinary")"

"$tables" chain 1000 >chain1000.csv
"$tables" chain 10000 >chain10000.csv
short=$(seconds "$binary" --rede chain1000.csv)
long=$(seconds "$binary" --rede chain10000.csv)
printf 'oversized chain: 10^3 reaches %.4f s, 10^4 reaches %.4f s: %s times (linear: 10)\n' \
  "$short" "$long" "$(ratio "$long" "$short")"

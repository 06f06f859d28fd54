#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A short bounded run of every fuzzer built in the given folder, all at once, from the corpora
# kept in tests/fuzz/<name>/. New inputs go to a scratch folder; a crash, a sanitizer report
# or a hang fails the run and leaves its input in <build>/fuzz-artifacts/.
set -uo pipefail
build=$(cd "$1" && pwd)
seconds=${FUZZ_SECONDS:-30}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/fuzz-artifacts"

pids=() names=()
for fuzzer in "$build"/*_fuzz; do
  [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer" _fuzz)
  mkdir -p "$scratch/$name" "$source_dir/tests/fuzz/$name"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" \
    "$scratch/$name" "$source_dir/tests/fuzz/$name" >"$scratch/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done

passed=0 failed=0
for k in "${!pids[@]}"; do
  if wait "${pids[$k]}"; then
    passed=$((passed + 1))
    echo "fuzz ${names[$k]}: $(grep -E '^Done [0-9]+ runs' "$scratch/${names[$k]}.log")"
  else
    failed=$((failed + 1))
    echo "fuzz ${names[$k]}: FAILED"
    tail -n 40 "$scratch/${names[$k]}.log"
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]

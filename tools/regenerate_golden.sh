#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the golden sessions of tests/golden/ and the golden calculation records of
# tests/records/ again from the program as built, after an intended change of what it shows,
# and shows the difference for review (git diff of both folders, the form feeds and carriage
# returns as they are). Nothing is committed: review, then git add. The
# files of a new case are marked for adding (git add -N) so that the difference shows them.
# A new case is a new tests/golden/<name>.answers (and <name>.args); this writes its files.
# Usage: tools/regenerate_golden.sh [BUILD_FOLDER]   (default build/, configured with tests)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build}
[ -f "$build/CMakeCache.txt" ] ||
  cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$build" -j "${JOBS:-4}" --target drenagem drenagem_tests
DRENAGEM_REGENERATE_GOLDEN=1 "$build/drenagem_tests" \
  --gtest_filter='Sessions/Golden.*:CalculationRecord.EachSessionWritesItsGoldenRecordAndTheSameScreens' \
  --gtest_brief=1 >/dev/null
cd "$source_dir"
git add --intent-to-add -- tests/golden tests/records
git --no-pager diff --stat -- tests/golden tests/records
git --no-pager diff --text -- tests/golden tests/records

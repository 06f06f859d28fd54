#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders with every groff warning on and passes mandoc's lint without a
# message; its .TH line carries the project's version and an ISO date; it is plain ASCII.
# Usage: man_page_test.sh PAGE VERSION
set -uo pipefail
page=$1 version=$2
passed=0 failed=0
check() {  # check NAME COMMAND...: passes when the command succeeds
  local name=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $name"
  fi
}
silent() {  # silent COMMAND...: succeeds when the command succeeds and prints nothing
  local out
  out=$("$@" 2>&1) && [ -z "$out" ] || { echo "$out"; return 1; }
}
check "groff -ww" silent groff -ww -man -z "$page"
check "mandoc -Tlint" silent mandoc -Tlint "$page"

# .TH DRENAGEM 1 YYYY-MM-DD "drenagem X.Y.Z" "..."
th=$(grep -m1 '^\.TH ' "$page")
date=$(awk '{print $4}' <<<"$th")
iso_date() { [[ $1 =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "$1" >/dev/null; }
check "ISO date in '$th'" iso_date "$date"
check "version $version in '$th'" grep -qF "\"drenagem $version\"" <<<"$th"
check "plain ASCII" bash -c '! LC_ALL=C grep -n -P "[^\x00-\x7F]" "$1"' _ "$page"
echo "manual page: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

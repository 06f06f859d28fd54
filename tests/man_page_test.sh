#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders with every groff warning on and passes mandoc's lint without a
# message; its .TH line carries the project's version and an ISO date; it is plain ASCII. The
# page the build installs (CONFIGURED, made from PAGE) names the data folder it was configured
# with wherever PAGE names /usr/share/drenagem, and renders as cleanly, through man-db's man too.
# Usage: man_page_test.sh PAGE VERSION CONFIGURED DATA_FOLDER
set -uo pipefail
page=$1 version=$2 configured=$3 data_folder=$4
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

check "groff -ww of the installed page" silent groff -ww -man -z "$configured"
man_warnings() { man --warnings -l "$1" 2>&1 >/dev/null; }  # what `man drenagem` complains of
check "man -l of the installed page (man-db)" silent man_warnings "$configured"
named() { grep -c -F "$1" "$2"; }
check "the installed page names $data_folder where the page names /usr/share/drenagem" \
  test "$(named "$data_folder" "$configured")" -eq "$(named /usr/share/drenagem "$page")" -a \
  "$(named /usr/share/drenagem "$page")" -gt 0
echo "manual page: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The manual page renders with every groff warning on and prints none.
set -euo pipefail
groff=$1 page=$2
warnings=$("$groff" -ww -man -z "$page" 2>&1)
if [ -n "$warnings" ]; then
  echo "$warnings"
  exit 1
fi
if LC_ALL=C grep -n -P '[^\x00-\x7F]' "$page"; then
  echo "the manual page must be plain ASCII"
  exit 1
fi
echo "manual page: 1 passed, 0 failed"

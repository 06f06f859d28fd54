#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that C++ sources follow .clang-format: the files named, or every *.cc and *.h that git
# tracks. Each file that differs is named with the lines clang-format would change; the status
# is 1 when any differs, 2 when clang-format is missing (Debian: clang-format).
# Usage: tools/check_format.sh [FILE...]
set -uo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cd "$source_dir"
command -v clang-format >/dev/null || { echo "clang-format is missing (Debian: clang-format)" >&2; exit 2; }
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cc' '*.h')
fi
differ=0
for file in "${files[@]}"; do
  if ! clang-format --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
    differ=$((differ + 1))
    echo "not formatted: $file"
    clang-format --style=file "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - |
      sed -n '3,$p' | head -n 20
  fi
done
echo "format: ${#files[@]} files, $differ not formatted"
[ "$differ" -eq 0 ]

#!/bin/sh
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the Debian changelog of the package from NEWS: one entry per release ("## X.Y.Z
# (date)" headers, newest first), each "- " item of the release a "  * " line, signed by the
# maintainer at the release's date. A section that is not a release ("## Unreleased", the
# changes made since the latest release) is left out.
# Usage: news_to_changelog.sh NEWS "Name <address>" > changelog
set -eu
news=$1 maintainer=$2
signature=
in_release=false
while IFS= read -r line; do
  case $line in
    "## "[0-9]*)
      [ -z "$signature" ] || printf '\n%s\n\n' "$signature"
      version=${line#"## "}
      version=${version%% *}
      when=${line#*"("}
      when=${when%")"}
      signature=" -- $maintainer  $(LC_ALL=C date -u -R -d "$when")"
      printf 'drenagem (%s) unstable; urgency=medium\n\n' "$version"
      in_release=true
      ;;
    "## "*)
      in_release=false
      ;;
    "- "*)
      [ "$in_release" = false ] || printf '  * %s\n' "${line#"- "}"
      ;;
  esac
done <"$news"
[ -z "$signature" ] || printf '\n%s\n' "$signature"

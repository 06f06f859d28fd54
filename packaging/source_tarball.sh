#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the source package of a commit, drenagem-VERSION.tar.gz, from what is committed there
# (git archive: no untracked file, no build folder, no link that git does not keep). Every entry
# has the commit's time, owner and group root, modes 0644 and 0755 whatever the umask, and gzip
# writes no name and no time stamp: one commit gives the same bytes, built by anyone, any time.
# VERSION is git's description of the commit (1.1.0 at the tag v1.1.0, 1.1.0-5-gabc1234 five
# commits after it, 1.1.0-gabc1234 where no release tag is known), which git also writes into
# packaging/archive_version inside the tarball (export-subst), for the build to carry.
# Usage: source_tarball.sh [COMMIT [FOLDER]]   (HEAD and the current folder by default)
# Prints the path of the tarball written.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
folder=${2:-.}
if ! git -C "$source_dir" rev-parse --quiet --verify "$commit^{commit}" >/dev/null; then
  echo "source_tarball.sh: $commit is not a commit of $source_dir" >&2
  exit 1
fi
# Without a release tag (a clone that did not fetch the tags), the version project() gives and
# the commit, as the build names such a tree (packaging/version.cmake).
if ! described=$(git -C "$source_dir" describe --match 'v[0-9]*' "$commit" 2>/dev/null); then
  project_version=$(git -C "$source_dir" show "$commit:CMakeLists.txt" |
    sed -n 's/^project(drenagem VERSION \([0-9.]*\).*/\1/p')
  described=v$project_version-g$(git -C "$source_dir" rev-parse --short "$commit")
fi
version=${described#v}
tarball=$folder/drenagem-$version.tar.gz
trap 'rm -f "$tarball.part"' EXIT  # nothing half written
git -C "$source_dir" -c tar.umask=0022 archive --format=tar --prefix="drenagem-$version/" \
  "$commit" | gzip -9 -n >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"

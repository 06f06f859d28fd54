#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as Debian does, by dh from debian/ (CMake, then the tests through
# dh_auto_test unless DEB_BUILD_OPTIONS has nocheck): the source package of COMMIT, made by
# source_tarball.sh, unpacked in FOLDER, and dpkg-buildpackage -us -uc -b run in it. Where the
# system lets a process have a network of its own (unshare -n: root, or a user namespace), the
# build runs without any network, as a build daemon's does.
# Usage: debian_build.sh [COMMIT [FOLDER]]   (HEAD and build-deb by default)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
commit=${1:-HEAD}
folder=${2:-build-deb}
rm -rf "$folder"
mkdir -p "$folder"
tarball=$("$source_dir/packaging/source_tarball.sh" "$commit" "$folder")
tar xzf "$tarball" -C "$folder"
tree=${tarball%.tar.gz}
offline=()
if unshare -n true 2>/dev/null; then
  offline=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  offline=(unshare -rn)
fi
if [ ${#offline[@]} -gt 0 ]; then
  echo "debian_build.sh: building in $tree without a network (${offline[*]})"
else
  echo "debian_build.sh: no network namespace here; building in $tree with the network" >&2
fi
(cd "$tree" && "${offline[@]}" dpkg-buildpackage -us -uc -b)
ls "$folder"/*.deb

#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a Release build as a Debian packager would: the compiler and linker flags of
# dpkg-buildflags with every hardening feature (fortify, stack protector, relro, BIND_NOW), and
# the prefix /usr, where the package installs (the program names its data folder under it).
# Usage: tools/configure_hardened.sh BUILD_FOLDER [CMAKE_OPTION...]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cd "$source_dir"  # dpkg-buildflags maps the folder it runs in away
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "$@"

#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a command of the Makefile needs, when they are missing.
#   build    the program: compiler, CMake, make, the Boost headers, GNU readline, toml++, Nettle,
#            libcsv, UTF-8 for C++
#   package  build + dpkg-dev (dpkg-buildflags, dpkg-shlibdeps), file (which cpack runs on the
#            program), git (the version and the source package)
#   deb      package + debhelper: the package built by dh from debian/
#   bench    build + Google Benchmark and GNU time
#   test     package + GoogleTest and GoogleMock, clang and its libFuzzer runtime, tmux,
#            groff, mandoc, man-db, lintian, util-linux (setpriv, prlimit, unshare), GNU time,
#            strace
# As root it runs apt-get update, then apt-get install -y of the missing packages; otherwise it
# stops at once with the command to run (through sudo where there is one; as root where not).
# On a system without dpkg it only lists the packages.
# The README and debian/control list the same packages: keep them in step.
set -euo pipefail

build=(g++ cmake make libboost-dev libreadline-dev libtomlplusplus-dev nettle-dev libcsv-dev libutfcpp-dev)
package=("${build[@]}" dpkg-dev file git)
deb=("${package[@]}" debhelper)
bench=("${build[@]}" libbenchmark-dev time)
test=("${package[@]}" libgtest-dev libgmock-dev clang libclang-rt-14-dev tmux groff-base mandoc
      man-db lintian util-linux time strace clang-format)

mode=${1:-}
case $mode in
  build) wanted=("${build[@]}") purpose="the program" ;;
  package) wanted=("${package[@]}") purpose="the Debian package" ;;
  deb) wanted=("${deb[@]}") purpose="the Debian package built by dh" ;;
  bench) wanted=("${bench[@]}") purpose="the benchmarks" ;;
  test) wanted=("${test[@]}") purpose="the tests" ;;
  *)
    echo "usage: $0 build|package|deb|bench|test" >&2
    exit 2
    ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "Not a Debian system: make sure these (Debian names) or their equivalents are installed:"
  echo "  ${wanted[*]}"
  exit 0
fi

missing=()
for name in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$name" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then
    echo "Missing Debian packages for $purpose. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
  else
    echo "Missing Debian packages for $purpose. Install them as root with:" >&2
    echo "  apt-get install ${missing[*]}" >&2
  fi
  exit 1
fi
echo "Installing the missing Debian packages for $purpose: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y "${missing[@]}"

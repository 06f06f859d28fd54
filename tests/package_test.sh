#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a packager makes it (`make package`: Release, Debian's hardening flags,
# no test framework at all), built twice: from this tree, and from the source package unpacked
# elsewhere and built inside its own tree. Both give the same bytes; lintian reports nothing;
# the package holds the files it should; the packaged program runs.
# Usage: package_test.sh VERSION
set -uo pipefail
version=$1
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAILED: $*"; }

# configure_package SOURCE BUILD: the configure of `make package`, with find_package of the test
# and benchmark frameworks made to fail, so that a configure that needed one stops here.
configure_package() {
  "$1/tools/configure_hardened.sh" "$2" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
}
# build_package SOURCE BUILD LOG: the steps of `make package`; their output in LOG, shown when
# one fails.
build_package() {
  {
    configure_package "$1" "$2" &&
      cmake --build "$2" -j "$(nproc)" --target drenagem &&
      (cd "$2" && cpack -G DEB)
  } >"$3" 2>&1 || { cat "$3"; return 1; }
}

deb_name=drenagem_${version}_amd64.deb
if ! configure_package "$source_dir" "$scratch/one/build" >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log"
  fail "package configure in the tree"
  echo "debian package: $passed passed, $failed failed"
  exit 1
fi

# The source package (it needs the configure only): the tree without git's files and build
# folders; a package built from it in another folder is the same package, byte for byte.
(cd "$scratch/one/build" && cpack --config CPackSourceConfig.cmake) >"$scratch/source.log" 2>&1 ||
  { cat "$scratch/source.log"; fail "source package"; }
tarball=$scratch/one/build/drenagem-$version.tar.gz
other=
if tar tzf "$tarball" >"$scratch/source.list" 2>/dev/null; then
  if grep -E '^[^/]+/(\.git(/|$)|build[^/]*/|run/)' "$scratch/source.list"; then
    fail "the source package holds git's files or build folders"
  elif [ "$(stat -c %s "$tarball")" -gt 5000000 ]; then
    fail "the source package is $(stat -c %s "$tarball") bytes"
  else
    pass
  fi
  mkdir "$scratch/two"
  tar xzf "$tarball" -C "$scratch/two"
  other=$scratch/two/drenagem-$version
else
  fail "no source package"
fi

# Both packages are built at once: from this tree, and from the source package elsewhere.
build_package "$source_dir" "$scratch/one/build" "$scratch/one.log" &
from_tree=$!
if [ -n "$other" ]; then
  build_package "$other" "$other/build-elsewhere" "$scratch/two.log" &
  from_source=$!
fi
if ! wait "$from_tree"; then
  fail "package build from the tree"
  [ -n "$other" ] && wait "$from_source"
  echo "debian package: $passed passed, $failed failed"
  exit 1
fi
pass
deb=$scratch/one/build/$deb_name
if [ -n "$other" ]; then
  if wait "$from_source"; then
    if cmp "$deb" "$other/build-elsewhere/$deb_name"; then
      pass
    else
      fail "two builds of the package differ"
      for d in "$deb" "$other/build-elsewhere/$deb_name"; do dpkg-deb -c "$d"; done
    fi
  else
    fail "package build from the source package"
  fi
fi

# lintian: no error, no warning, and no informational or pedantic tag either.
lintian_output=$(lintian --pedantic --info --display-experimental --tag-display-limit 0 \
  "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$')
if [ -z "$lintian_output" ]; then pass; else fail "lintian"; echo "$lintian_output"; fi

# The files, and the control fields that come from the project.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$scratch/files"
cat >"$scratch/expected" <<'LIST'
./usr/bin/drenagem
./usr/share/doc/drenagem/changelog.gz
./usr/share/doc/drenagem/copyright
./usr/share/drenagem/GUMBEL.TXT
./usr/share/drenagem/PORC1H.TXT
./usr/share/drenagem/PORC6MIN.TXT
./usr/share/lintian/overrides/drenagem
./usr/share/man/man1/drenagem.1.gz
LIST
if diff -u "$scratch/expected" "$scratch/files"; then pass; else fail "file list of $deb_name"; fi
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = drenagem ] && [ "$(field Version)" = "$version" ] && pass ||
  fail "package name or version: $(field Package) $(field Version)"
[[ $(field Depends) == *libc6* && $(field Depends) == *libstdc++6* ]] && pass ||
  fail "Depends from dpkg-shlibdeps: $(field Depends)"

dpkg-deb -x "$deb" "$scratch/root"
# The changelog's latest entry is this version; the manual page installed is the source's; every
# file the manual page names under /usr/share/doc is in the package.
latest=$(zcat "$scratch/root/usr/share/doc/drenagem/changelog.gz" | head -n 1)
[[ $latest == "drenagem ($version) "* ]] && pass || fail "latest changelog entry: $latest"
zcmp "$scratch/root/usr/share/man/man1/drenagem.1.gz" "$source_dir/man/drenagem.1" >/dev/null &&
  pass || fail "installed manual page differs from man/drenagem.1"
for named in $(grep -o '/usr/share/doc/[^ ]*' "$source_dir/man/drenagem.1" | sort -u); do
  [ -f "$scratch/root$named" ] && pass || fail "the manual page names $named, not in the package"
done

# The packaged program: its version, then a project folder started as the README says (the data
# files copied from share/drenagem) and a scripted option 2.
program=$scratch/root/usr/bin/drenagem
[ "$("$program" --version)" = "drenagem $version" ] && pass || fail "drenagem --version"
mkdir "$scratch/project"
cp "$scratch"/root/usr/share/drenagem/*.TXT "$scratch/project/"
printf '2\n1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\nN\n4\n' >"$scratch/answers"
status=0
(cd "$scratch/project" && timeout 30 "$program" <"$scratch/answers" >"$scratch/screen") || status=$?
if [ "$status" -eq 0 ] &&
   tr '\f' '\n' <"$scratch/screen" |
     grep -qxF 'VAZAO da bacia: Q = 1722.482 l/s  ou  Q =    1.722 m3/s' &&
   [ "$(tr -d '\r' <"$scratch/project/abc")" = "$(printf '  60.0000\n  -0.8000\n   0.2000')" ]; then
  pass
else
  fail "packaged program, option 2 (status $status)"
  cat "$scratch/screen"
fi
echo "debian package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Copyright 2026 The drenagem developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a packager makes it (`make package`: Release, Debian's hardening flags,
# no test framework at all) under the umask 077, built twice: from this tree, and from a copy of
# its sources elsewhere, as a source package unpacked there would be. Both give the same bytes;
# lintian reports nothing; the package holds the files it should, with the modes it should; the
# packaged program runs, as another user too, from an empty folder and after copying the data
# files its note names. Beside it: the source package made twice from the commit is the same
# bytes under any umask and holds what is committed; debian/changelog is NEWS; a plain install
# leaves lintian's override out and the uninstall takes everything back.
# Usage: package_test.sh PART VERSION DEBIAN_VERSION RELEASE
#   PART            sources (no package for /usr/local, debian/changelog, the source package) or
#                   binary (the package built twice and all that is checked in it); ctest runs
#                   the two side by side
#   VERSION         what `drenagem --version` prints after "drenagem " (1.1.0-5-gabc1234)
#   DEBIAN_VERSION  the package's version (1.1.0+5.gabc1234)
#   RELEASE         the release in project() and at the top of NEWS (1.1.0)
set -uo pipefail
part=$1 version=$2 debian_version=$3 release=$4
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
passed=0 failed=0
pass() { passed=$((passed + 1)); }
fail() { failed=$((failed + 1)); echo "FAILED: $*"; }

# build_package SOURCE BUILD: the steps of `make package` under the umask 077, with find_package
# of the test and benchmark frameworks made to fail, so that a configure that needed one stops.
build_package() {
  (
    umask 077
    "$1/tools/configure_hardened.sh" "$2" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
      -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON &&
      cmake --build "$2" -j "$(nproc)" --target drenagem &&
      (cd "$2" && cpack -G DEB)
  ) >"$2.log" 2>&1 || { cat "$2.log"; return 1; }
}

# copy_sources FOLDER: the sources of this tree as a source package of them holds them (the files
# git keeps or would keep, as they are now; packaging/archive_version filled in as git archive
# fills it), so that uncommitted changes are in it too.
copy_sources() {
  mkdir -p "$1"
  if [ -e "$source_dir/.git" ]; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
      (cd "$source_dir" && xargs -0 cp -a --parents -t "$1" 2>/dev/null)
  else
    (cd "$source_dir" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name run \
      -exec cp -a -t "$1" {} +)
  fi
  echo "v$version" >"$1/packaging/archive_version"
}

# debian/control's maintainer, who signs debian/changelog and maintains the package.
maintainer=$(sed -n 's/^Maintainer: //p' "$source_dir/debian/control")

# The sources: no package for /usr/local, debian/changelog, the source package.
part_sources() {
  # A build for CMake's default prefix (/usr/local) makes no Debian package: cpack stops and says
  # how to configure one.
  cmake -S "$source_dir" -B "$scratch/local" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null 2>&1
  if (cd "$scratch/local" && cpack -G DEB) >"$scratch/local.log" 2>&1; then
    fail "cpack made a package for /usr/local"
  elif grep -q "configure a package build with" "$scratch/local.log"; then
    pass
  else
    fail "cpack for /usr/local: $(tail -3 "$scratch/local.log")"
  fi
  ls "$scratch/local"/*.deb >/dev/null 2>&1 && fail "a package for /usr/local was left"

  # debian/changelog is NEWS as packaging/news_to_changelog.sh writes it, signed by the maintainer
  # of debian/control.
  if "$source_dir/packaging/news_to_changelog.sh" "$source_dir/NEWS" "$maintainer" |
     diff -u "$source_dir/debian/changelog" -; then
    pass
  else
    fail "debian/changelog is not NEWS (packaging/news_to_changelog.sh NEWS '$maintainer')"
  fi

  # The source package of HEAD, twice, under two umasks: the same bytes; root's, with the modes
  # 0644 and 0755 and the commit's time on every entry; the files committed, no other.
  # A clone without the release tags gets project()'s version and the commit.
  if [ -e "$source_dir/.git" ]; then
    mkdir "$scratch/tar1" "$scratch/tar2"
    first=$(umask 022 && "$source_dir/packaging/source_tarball.sh" HEAD "$scratch/tar1")
    second=$(umask 077 && "$source_dir/packaging/source_tarball.sh" HEAD "$scratch/tar2")
    if [ -n "$first" ] && cmp "$first" "$second"; then pass; else fail "two source packages differ"; fi
    commit=$(git -C "$source_dir" rev-parse --short HEAD)
    if described=$(git -C "$source_dir" describe --match 'v[0-9]*' 2>/dev/null); then
      archived="$described $commit"
    else
      described=v$release-g$commit archived=" $commit"
    fi
    [ "$(basename "$first")" = "drenagem-${described#v}.tar.gz" ] && pass ||
      fail "source package name $(basename "$first")"
    when=$(TZ=UTC0 git -C "$source_dir" log -1 --format=%cd --date=format-local:'%Y-%m-%d %H:%M')
    odd=$(TZ=UTC0 tar tvzf "$first" |
      awk -v when="$when" '$2 != "root/root" || $1 !~ /^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$/ ||
                           $4 " " $5 != when')
    [ -z "$odd" ] && pass || { fail "source package entries"; echo "$odd" | head; }
    tar tzf "$first" | grep -v '/$' | sed 's|^[^/]*/||' | sort >"$scratch/tarred"
    git -C "$source_dir" ls-tree -r --name-only HEAD | sort >"$scratch/committed"
    diff -u "$scratch/committed" "$scratch/tarred" >/dev/null && pass ||
      fail "the source package is not what is committed"
    inside=$(tar xzf "$first" -O "drenagem-${described#v}/packaging/archive_version")
    [ "$inside" = "$archived" ] && pass || fail "packaging/archive_version in it: '$inside'"
    # Configured from the unpacked tarball, the build carries the version of the tarball's name.
    tar xzf "$first" -C "$scratch/tar1"
    configured=$(cmake -S "$scratch/tar1/drenagem-${described#v}" -B "$scratch/tar1/build" 2>&1 |
      sed -n 's/^-- drenagem version \([^ ]*\) .*/\1/p')
    [ "$configured" = "${described#v}" ] && pass ||
      fail "the unpacked source package configures as version '$configured'"
  else
    echo "source package not checked: no git tree"
  fi
}

# The binary package: built twice, looked at, installed, run.
part_binary() {
  # The package built from the tree, and at the same time from a copy of its sources elsewhere.
  deb_name=drenagem_${debian_version}_amd64.deb
  other=$scratch/two/drenagem-$version
  copy_sources "$other"
  build_package "$other" "$other/build-elsewhere" &
  elsewhere=$!
  if ! build_package "$source_dir" "$scratch/one"; then
    fail "package build from the tree"
    wait "$elsewhere"
    echo "debian package ($part): $passed passed, $failed failed"
    exit 1
  fi
  pass
  deb=$scratch/one/$deb_name
  dpkg-deb -x "$deb" "$scratch/root"

  # The packaged program, as another user where this test may start one (root), in folders of
  # theirs: option 1 in an empty folder (error 2; the note names the data folder of the package),
  # then again after copying the data files from the package's data folder (their folders must be
  # readable by all). Each waits the seven seconds of the title card: both run while the package
  # is looked at.
  chmod 0755 "$scratch"
  mkdir "$scratch/empty" "$scratch/copied"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$scratch/empty" "$scratch/copied"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  program=$scratch/root/usr/bin/drenagem
  series='83.5\n112.0\n96.4\n140.2\n78.9\n105.3\n121.7\n99.0\n88.6\n131.8\n'
  printf "1\n10\n${series}D\n25\n\n4\n" >"$scratch/option1"
  chmod 0644 "$scratch/option1"
  (cd "$scratch/empty" && timeout 60 "${as_user[@]}" "$program" <"$scratch/option1" \
    >"$scratch/empty.screen" 2>"$scratch/empty.errors"; echo $? >"$scratch/empty.status") &
  empty_run=$!
  (cd "$scratch/copied" && "${as_user[@]}" cp "$scratch"/root/usr/share/drenagem/GUMBEL.TXT \
    "$scratch"/root/usr/share/drenagem/PORC1H.TXT "$scratch"/root/usr/share/drenagem/PORC6MIN.TXT . &&
    timeout 60 "${as_user[@]}" "$program" <"$scratch/option1" >"$scratch/copied.screen" \
      2>"$scratch/copied.errors"; echo $? >"$scratch/copied.status") &
  copied_run=$!

  # The package built from a copy of the sources elsewhere: the same package, byte for byte.
  if wait "$elsewhere"; then
    if cmp "$deb" "$other/build-elsewhere/$deb_name"; then
      pass
    else
      fail "two builds of the package differ"
      for d in "$deb" "$other/build-elsewhere/$deb_name"; do dpkg-deb -c "$d"; done
    fi
  else
    fail "package build from a copy of the sources"
  fi

  # lintian: no error, no warning, and no informational or pedantic tag either.
  lintian_output=$(lintian --pedantic --info --display-experimental --tag-display-limit 0 \
    "$deb" 2>&1 | grep -v '^running with root privileges is not recommended!$')
  if [ -z "$lintian_output" ]; then pass; else fail "lintian"; echo "$lintian_output"; fi

  # The files, their modes and owner (a builder's umask 077 changes none), and the control fields
  # that come from the project and debian/control.
  dpkg-deb -c "$deb" | awk '{print $1, $2, $6}' | sort -k3 >"$scratch/files"
  cat >"$scratch/expected" <<'LIST'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
-rwxr-xr-x root/root ./usr/bin/drenagem
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/drenagem/
-rw-r--r-- root/root ./usr/share/doc/drenagem/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/drenagem/copyright
drwxr-xr-x root/root ./usr/share/drenagem/
-rw-r--r-- root/root ./usr/share/drenagem/GUMBEL.TXT
-rw-r--r-- root/root ./usr/share/drenagem/PORC1H.TXT
-rw-r--r-- root/root ./usr/share/drenagem/PORC6MIN.TXT
drwxr-xr-x root/root ./usr/share/lintian/
drwxr-xr-x root/root ./usr/share/lintian/overrides/
-rw-r--r-- root/root ./usr/share/lintian/overrides/drenagem
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/drenagem.1.gz
LIST
  if diff -u "$scratch/expected" "$scratch/files"; then pass; else fail "files of $deb_name"; fi
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = drenagem ] && [ "$(field Version)" = "$debian_version" ] && pass ||
    fail "package name or version: $(field Package) $(field Version)"
  [[ $(field Depends) == *libc6* && $(field Depends) == *libstdc++6* ]] && pass ||
    fail "Depends from dpkg-shlibdeps: $(field Depends)"
  [ "$(field Maintainer)" = "$maintainer" ] && pass ||
    fail "Maintainer $(field Maintainer), debian/control says $maintainer"
  sed -n '/^Description:/,/^$/p' "$source_dir/debian/control" | sed 's/^Description: //' |
    sed '/^$/d' >"$scratch/description.control"
  field Description >"$scratch/description.package"
  diff -u "$scratch/description.control" "$scratch/description.package" >/dev/null && pass ||
    fail "Description differs from debian/control's"

  # The changelog's latest entry is the release; the manual page installed is the source's (the
  # package's folders are the ones it names); every file it names under /usr/share/doc is there.
  latest=$(zcat "$scratch/root/usr/share/doc/drenagem/changelog.gz" | head -n 1)
  [[ $latest == "drenagem ($release) "* ]] && pass || fail "latest changelog entry: $latest"
  zcmp "$scratch/root/usr/share/man/man1/drenagem.1.gz" "$source_dir/man/drenagem.1" >/dev/null &&
    pass || fail "installed manual page differs from man/drenagem.1"
  for named in $(grep -o '/usr/share/doc/[^ ]*' "$source_dir/man/drenagem.1" | sort -u); do
    [ -f "$scratch/root$named" ] && pass || fail "the manual page names $named, not in the package"
  done

  # The packaged program: its version, and a scripted option 2 in a project folder started as the
  # README says (the data files copied from share/drenagem).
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

  # Option 1 as another user: in the empty folder error 2 and the note, after the copy the
  # equation (the figures of the worked series, zone D and T = 25, as the end-to-end tests have it).
  wait "$empty_run" "$copied_run"
  note='drenagem: falta GUMBEL.TXT na pasta atual; copie de /usr/share/drenagem'
  if [ "$(cat "$scratch/empty.status")" = 2 ] && [ "$(cat "$scratch/empty.errors")" = "$note" ] &&
     tail -n 1 "$scratch/empty.screen" | grep -qE '^Runtime error 002 at [0-9A-F]{4}:[0-9A-F]{4}\.$'; then
    pass
  else
    fail "option 1 in an empty folder (status $(cat "$scratch/empty.status")): $(cat "$scratch/empty.errors")"
  fi
  if [ "$(cat "$scratch/copied.status")" = 0 ] && [ ! -s "$scratch/copied.errors" ] &&
     tr '\f' '\n' <"$scratch/copied.screen" | grep -qF 'Precipitacao maxima provavel =  180.68mm/24h' &&
     [ "$(wc -l <"$scratch/copied/abc")" -eq 3 ]; then
    pass
  else
    fail "option 1 after copying the data files (status $(cat "$scratch/copied.status"))"
    cat "$scratch/copied.errors"
  fi

  # A plain install under the umask 077 (as `make install`): the folders it makes readable by all,
  # no lintian override; the uninstall takes back every file and the program's folders.
  (umask 077 && cmake --install "$scratch/one" --prefix "$scratch/installed/usr" >/dev/null)
  modes=$(find "$scratch/installed" -type d ! -perm 0755 -printf '%m %P ')
  [ -z "$modes" ] && pass || fail "installed folder modes: $modes"
  [ ! -e "$scratch/installed/usr/share/lintian" ] && [ -x "$scratch/installed/usr/bin/drenagem" ] &&
    pass || fail "a plain install: $(cd "$scratch/installed" && find . -type f | sort | tr '\n' ' ')"
  cmake -DMANIFEST="$scratch/one/install_manifest.txt" -P "$source_dir/packaging/uninstall.cmake" \
    >/dev/null
  left=$(cd "$scratch/installed" && find . ! -type d | sort | tr '\n' ' ')
  [ -z "$left" ] && [ ! -e "$scratch/installed/usr/share/drenagem" ] && pass ||
    fail "left after the uninstall: $left"
}

case $part in
  sources | binary) "part_$part" ;;
  *) echo "no part named $part (sources, binary)"; exit 2 ;;
esac

echo "debian package ($part): $passed passed, $failed failed"
[ "$failed" -eq 0 ]

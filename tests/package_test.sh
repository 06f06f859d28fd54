#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, checks its file list, and runs the packaged
# program, unpacked (not installed), on a scripted option 2.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/*.deb)

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$scratch/files"
cat >"$scratch/expected" <<'LIST'
./usr/bin/drenagem
./usr/share/drenagem/GUMBEL.TXT
./usr/share/drenagem/PORC1H.TXT
./usr/share/drenagem/PORC6MIN.TXT
./usr/share/man/man1/drenagem.1
LIST
if ! diff -u "$scratch/expected" "$scratch/files"; then
  echo "unexpected file list in $(basename "$deb")"
  exit 1
fi
[ "$(dpkg-deb -f "$deb" Package)" = drenagem ] || { echo "wrong package name"; exit 1; }

# A project folder started as the README says: the data files copied from share/drenagem.
dpkg-deb -x "$deb" "$scratch/root"
mkdir "$scratch/project"
cp "$scratch"/root/usr/share/drenagem/*.TXT "$scratch/project/"
printf '2\n1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\nN\n4\n' >"$scratch/answers"
status=0
(cd "$scratch/project" && timeout 30 "$scratch/root/usr/bin/drenagem" <"$scratch/answers" >"$scratch/screen") ||
  status=$?
[ "$status" -eq 0 ] || { echo "packaged program ended with status $status"; cat "$scratch/screen"; exit 1; }
tr '\f' '\n' <"$scratch/screen" | grep -qxF 'VAZAO da bacia: Q = 1722.482 l/s  ou  Q =    1.722 m3/s' ||
  { echo "packaged program did not compute the catchment"; cat "$scratch/screen"; exit 1; }
[ "$(cat "$scratch/project/abc" | tr -d '\r')" = "$(printf '  60.0000\n  -0.8000\n   0.2000')" ] ||
  { echo "packaged program did not store abc"; exit 1; }
echo "debian package: 1 passed, 0 failed"

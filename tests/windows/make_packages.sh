#!/usr/bin/env bash
# Makes the Windows packages of the build (the .zip and the NSIS installer) in OUT and unpacks the zip in
# OUT/unpacked, as a player would, for the tests that play and install them.
# Usage: make_packages.sh BUILD_DIR OUT PACKAGE_NAME
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR OUT PACKAGE_NAME}
out=${2:?usage: $0 BUILD_DIR OUT PACKAGE_NAME}
name=${3:?usage: $0 BUILD_DIR OUT PACKAGE_NAME}
rm -rf "$out"
mkdir -p "$out/unpacked"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
for package in "$name.zip" "$name.exe"; do
  [ -f "$out/$package" ] || { echo "FAIL: cpack made no $package" >&2; ls "$out" >&2; exit 1; }
done
(cd "$out/unpacked" && cmake -E tar xf "../$name.zip")
[ -f "$out/unpacked/$name/quarvex.exe" ] || { echo "FAIL: the zip holds no $name/quarvex.exe" >&2; exit 1; }
echo "made $name.zip ($(du -k "$out/$name.zip" | cut -f1) KiB) and $name.exe ($(du -k "$out/$name.exe" | cut -f1) KiB)"

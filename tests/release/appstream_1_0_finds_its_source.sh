#!/usr/bin/env bash
# Where appstream_1_0.sh looks for AppStream 1.0's source, and what it does without it: a copy of the script in a
# checkout of its own finds the source beside that checkout (../shared/tools/appstream-1.0) or where
# QUARVEX_APPSTREAM_SOURCE says, and without it skips (77) saying where it looked, or fails with --required.
# Usage: appstream_1_0_finds_its_source.sh SCRIPT
set -euo pipefail

script=${1:?usage: $0 SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checkout=$work/checkout
mkdir -p "$checkout/tests/release" "$checkout/scripts" "$work/build" "$work/empty"
cp "$script" "$checkout/tests/release/"
# The packages are not this test's business.
printf '#!/bin/sh\nexit 0\n' >"$checkout/scripts/install-packages.sh"
chmod +x "$checkout/scripts/install-packages.sh"
copy=$checkout/tests/release/$(basename "$script")

# A source folder whose build.sh only leaves a mark, and stops the script there with 3.
fake_source() {
  mkdir -p "$1"
  : >"$1/appstream-1.0.6.tar.xz"
  printf '#!/bin/sh\necho "$1" >"%s/built"\nexit 3\n' "$work" >"$1/build.sh"
  chmod +x "$1/build.sh"
}

failures=0
# case | QUARVEX_APPSTREAM_SOURCE | option | source beside the checkout | status | output holds
while IFS='|' read -r name source option beside status holds; do
  rm -rf "$work/shared" "$work/elsewhere" "$work/built"
  [ "$beside" = no ] || fake_source "$work/shared/tools/appstream-1.0"
  [ "$source" != elsewhere ] || fake_source "$work/elsewhere"
  environment=(env -u QUARVEX_APPSTREAM_SOURCE)
  [ -z "$source" ] || environment+=(QUARVEX_APPSTREAM_SOURCE="$work/$source")
  set +e
  output=$("${environment[@]}" QUARVEX_CACHE="$work/cache" "$copy" $option "$work/build" 2>&1)
  got=$?
  set -e
  holds=${holds//@/$work}
  if [ "$got" -ne "$status" ] || [[ "$output" != *"$holds"* ]]; then
    echo "FAIL: $name: exit $got, wanted $status with '$holds'; it said: $output" >&2
    failures=$((failures + 1))
  elif [ "$got" -eq 3 ] && ! grep -qx "$work/cache/appstream-1.0.6" "$work/built"; then
    echo "FAIL: $name: build.sh was not asked to build into the cache" >&2
    failures=$((failures + 1))
  fi
done <<'CASES'
absent beside the checkout|||no|77|skipped: no AppStream 1.0 source tarball and build.sh in @/checkout/../shared/tools/appstream-1.0
absent beside the checkout, required||--required|no|1|FAIL: no AppStream 1.0 source tarball and build.sh in @/checkout/../shared/tools/appstream-1.0
absent where the variable points|empty||yes|77|skipped: no AppStream 1.0 source tarball and build.sh in @/empty
present beside the checkout|||yes|3|
present where the variable points|elsewhere|--required|no|3|
CASES
[ "$failures" -eq 0 ] || exit 1
echo "PASS: the AppStream 1.0 source is looked for beside the checkout; without it the script skips or fails"

#!/usr/bin/env bash
# Runs quarvex_window_shots in English and every language the game speaks, at 100 % and 150 %, into one folder per
# language and scale, and copies the build's compiled translations beside them. Run it in two trees and compare
# the folders (diff -r): any difference is something a player sees, hears or reads.
# Usage: tests/looks/every_language.sh BUILD_DIR OUT_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR OUT_DIR}
out=${2:?usage: $0 BUILD_DIR OUT_DIR}
shots=$build/tests/looks/quarvex_window_shots
[ -x "$shots" ] || { echo "$0: $shots not built (./test.sh builds it)" >&2; exit 2; }
mkdir -p "$out"
mapfile -t languages < <(echo en; ls "$build/translations" | sed -n 's/^quarvex_\(.*\)\.qm$/\1/p')
for language in "${languages[@]}"; do
  case $language in
    en) locale=en_US ;;
    *_*) locale=$language ;;
    *) locale=${language}_$(echo "$language" | tr a-z A-Z) ;;
  esac
  for scale in 1 1.5; do
    env -u LC_ALL -u LC_MESSAGES LANG="$locale.UTF-8" LANGUAGE="$language" QT_QPA_PLATFORM=offscreen \
      QT_SCALE_FACTOR=$scale "$shots" "$out/$language-$scale" 2>/dev/null
  done
done
mkdir -p "$out/qm"
cp "$build"/translations/*.qm "$out/qm/"

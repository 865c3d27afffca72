#!/usr/bin/env bash
# The looks comparison holds only if the same tree writes the same files every time: two runs of the tool, in a
# translated language at 150 %, must agree byte for byte, and must have written every window's files.
# Usage: shots_repeat.sh QUARVEX_WINDOW_SHOTS
set -euo pipefail

shots=${1:?usage: $0 QUARVEX_WINDOW_SHOTS}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in first second; do
  env -u LC_ALL -u LC_MESSAGES LANG=de_DE.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 \
    "$shots" "$work/$run" 2>"$work/$run.log" || { cat "$work/$run.log" >&2; echo "FAIL: the $run run failed" >&2; exit 1; }
done
for file in puzzle-1-start.png puzzle-3-solved.txt menu-1.png box-1.png box-2.png about.png about.txt; do
  [ -s "$work/first/$file" ] || { echo "FAIL: the tool wrote no $file" >&2; exit 1; }
done
grep -q "Nächster Tipp" "$work/first/puzzle-1-start.txt" || { echo "FAIL: the German texts are not in force" >&2; exit 1; }
diff -r "$work/first" "$work/second" || { echo "FAIL: two runs of the same tree differ" >&2; exit 1; }
echo "two runs agree: $(ls "$work/first" | wc -l) files"

#!/usr/bin/env bash
# The store screenshots can be made again: scripts/take-screenshots.sh takes both from the real game, as laid out
# and at scale 2, at the sizes of those in docs/, which the metainfo states.
# Usage: screenshots_under_xvfb.sh QUARVEX_EXECUTABLE   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX_EXECUTABLE}
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
"$root/scripts/take-screenshots.sh" "$game" "$work" || status=$?
[ "$status" -eq 0 ] || exit "$status"
for shot in quarvex about quarvex@2x about@2x; do
  taken=$(identify -format '%wx%h' "$work/$shot.png")
  kept=$(identify -format '%wx%h' "$root/docs/$shot.png")
  [ "$taken" = "$kept" ] || { echo "FAIL: $shot.png taken at $taken, docs/ has $kept" >&2; exit 1; }
done
echo "PASS: both screenshots taken again at both scales, at the sizes of docs/"

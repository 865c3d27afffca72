#!/usr/bin/env bash
# Takes the screenshots that the README and the AppStream metainfo show, from the real game in a virtual X server:
# the puzzle window with a freshly scrambled cube, and the About window after its lines have run for a while, each
# as laid out and at scale 2 (name@2x.png).
# Usage: scripts/take-screenshots.sh [GAME [FOLDER]]   (default build/quarvex into docs/; needs Xvfb)
# The metainfo points at them under the project's address (QUARVEX_SCREENSHOT_URL in CMakeLists.txt), where a
# release puts docs/quarvex.png, docs/about.png and their @2x pictures; it takes their sizes from these files.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/quarvex}")
folder=$(realpath "${2:-$root/docs}")
[ -x "$game" ] || { echo "$0: no game at $game (run ./run.sh or ./test.sh first)" >&2; exit 1; }
need_inside="import convert identify"
# shellcheck source=../tests/support/xvfb_session.sh
. "$root/tests/support/xvfb_session.sh" "$0" "$@"

fail_details() { cat "$work/game.log"; }

# Takes both windows at a scale (1 or 2) into $work/quarvex$2.png and $work/about$2.png.
take_both() {
  QT_SCALE_FACTOR=$1 start_game "$game"
  # The pointer off the window, so no button shows it hovering.
  xdotool mousemove 1000 700
  sleep 0.5
  import -window "$window" "$work/quarvex$2.png"

  open_menu "$window" h
  xdotool key a
  about=$(wait_for_window 'About Quarvex')
  xdotool mousemove 1000 700
  # Long enough for the lines to fill part of the background, short of covering it.
  sleep 4
  import -window "$about" "$work/about$2.png"
  xdotool key Escape
  wait_for_no_window 'About Quarvex'
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  wait_for_no_window Quarvex
}
# As laid out, and at twice the pixels for screens that scale by two.
take_both 1 ""
take_both 2 @2x

mkdir -p "$folder"
# Without a time stamp, so taking them again changes the files only where the pictures changed.
for shot in quarvex about quarvex@2x about@2x; do
  convert "$work/$shot.png" -strip -define png:exclude-chunks=date,time "$folder/$shot.png"
  echo "$folder/$shot.png: $(identify -format '%wx%h' "$folder/$shot.png")"
done

#!/usr/bin/env bash
# Takes the screenshots that the README and the AppStream metainfo show, from the real game in a virtual X server:
# the puzzle window with a freshly scrambled cube, and the About window after its lines have run for a while.
# Usage: scripts/take-screenshots.sh [GAME [FOLDER]]   (default build/quarvex into docs/; needs xvfb-run)
# The metainfo points at them under the project's address (QUARVEX_SCREENSHOT_URL in CMakeLists.txt), where a
# release puts docs/quarvex.png and docs/about.png; it takes their sizes from these files.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
game=$(realpath "${1:-$root/build/quarvex}")
folder=$(realpath "${2:-$root/docs}")
[ -x "$game" ] || { echo "$0: no game at $game (run ./run.sh or ./test.sh first)" >&2; exit 1; }
need_inside="import convert identify"
# shellcheck source=../tests/support/xvfb_session.sh
. "$root/tests/support/xvfb_session.sh" "$0" "$@"

start_game "$game"
fail_details() { cat "$work/game.log"; }
# The pointer off the window, so no button shows it hovering.
xdotool mousemove 1000 700
sleep 0.5
import -window "$window" "$work/quarvex.png"

open_menu "$window" h
xdotool key a
about=$(wait_for_window 'About Quarvex')
xdotool mousemove 1000 700
# Long enough for the lines to fill part of the background, short of covering it.
sleep 4
import -window "$about" "$work/about.png"
xdotool key Escape
wait_for_no_window 'About Quarvex'

mkdir -p "$folder"
# Without a time stamp, so taking them again changes the files only where the pictures changed.
for shot in quarvex about; do
  convert "$work/$shot.png" -strip -define png:exclude-chunks=date,time "$folder/$shot.png"
  echo "$folder/$shot.png: $(identify -format '%wx%h' "$folder/$shot.png")"
done

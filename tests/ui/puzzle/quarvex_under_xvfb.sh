#!/usr/bin/env bash
# Starts the real game under a virtual X server with a window manager, checks that its window appears centred
# by its frame with a scrambled cube drawn and How to Play tied to it, then ends it once by closing the window and
# once by File > Exit; both must end the process with exit code 0.
# Usage: quarvex_under_xvfb.sh PATH_TO_QUARVEX [SCREENSHOT.png]
set -euo pipefail

game=${1:?usage: $0 PATH_TO_QUARVEX [SCREENSHOT.png]}
screenshot=${2:-}
need_inside="import convert"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"

# Waits up to 10 s for the game to end and checks its exit code.
expect_exit_zero() {
  wait_for_exit "$game_pid" 100 || fail "$1 did not end the game within 10 s"
  [ "$exit_status" -eq 0 ] || fail "$1 ended the game with exit code $exit_status"
}

# Checks that the hexagon shows only tile colours: each tile's centre must be one of the six face colours, never
# white.
check_cube_drawn() {
  import -window "$window" "$work/window.png"
  tile_colours "$work/window.png" | awk '
    BEGIN { faces["255,255,0"]; faces["0,0,255"]; faces["255,0,255"]; faces["0,255,255"]; faces["255,0,0"]; faces["0,255,0"] }
    $1 == "top" { if ($2 == "none") { print "separator lines not found"; exit 1 } next }
    {
      if (!($3 in faces)) { print "tile " $2 " of face " $1 " shows " $3; bad = 1 }
      else if (index(seen, "[" $3 "]") == 0) seen = seen "[" $3 "]"
    }
    END {
      if (bad) exit 1
      if (gsub(/\[/, "", seen) < 4) { print "too few colours for a scrambled cube"; exit 1 }
    }' || fail "the scrambled cube is not drawn as expected"
}

start_game "$game"
echo "window $window appeared"
check_frame_centred "$window" "the puzzle window"
check_cube_drawn
echo "the scrambled cube is drawn"

# Help > How to Play: a box titled "Quarvex" too, transient for the puzzle window, which is active again after it.
open_menu "$window" h
xdotool key Return
for _ in $(seq 100); do
  box=$(xdotool search --onlyvisible --name '^Quarvex$' | grep -vx "$window" | head -n 1 || true)
  [ -n "$box" ] && break
  sleep 0.1
done
[ -n "$box" ] || fail "How to Play showed no box"
check_transient_for "$box" "$window" "the How to Play box"
xdotool key Escape
for _ in $(seq 100); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] && break
  sleep 0.1
done
[ "$(xdotool getactivewindow)" = "$window" ] || fail "the puzzle window is not active again after How to Play"
echo "How to Play was transient for the puzzle window, which is active again after it"
if [ -n "$screenshot" ]; then
  import -frame -window "$window" "$screenshot"
fi
xdotool key --clearmodifiers alt+F4
expect_exit_zero "closing the window"
echo "closing the window ended the game with 0"

start_game "$game"
open_menu "$window" f
xdotool key --clearmodifiers x
expect_exit_zero "File > Exit"

echo "PASS: the window appeared with a scrambled cube; closing it and Exit both ended the game with 0"

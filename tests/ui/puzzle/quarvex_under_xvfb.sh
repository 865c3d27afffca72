#!/usr/bin/env bash
# Starts the real game under a virtual X server with a window manager, checks that its window appears
# with a scrambled cube drawn, then ends it once by closing the window and once by File > Exit;
# both must end the process with exit code 0.
# Usage: quarvex_under_xvfb.sh PATH_TO_QUARVEX [SCREENSHOT.png]
set -euo pipefail

game=${1:?usage: $0 PATH_TO_QUARVEX [SCREENSHOT.png]}
screenshot=${2:-}
need_inside="import convert"
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"

# Waits up to 10 s for the game to end and checks its exit code.
expect_exit_zero() {
  wait_for_exit "$game_pid" 100 || fail "$1 did not end the game within 10 s"
  [ "$exit_status" -eq 0 ] || fail "$1 ended the game with exit code $exit_status"
}

# Starts the game and prints nothing; sets game_pid and window.
start_game() {
  "$game" >"$work/game.log" 2>&1 &
  game_pid=$!
  track_pid "$game_pid"
  window=$(wait_for_window Quarvex) || { cat "$work/game.log" >&2; exit 1; }
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  sleep 0.5
}

# Checks that the hexagon shows only tile colours: the client area starts below the grey and white
# separator lines, and each tile's centre must be one of the six face colours, never white.
check_cube_drawn() {
  import -window "$window" "$work/window.png"
  convert "$work/window.png" -depth 8 txt:- |
    awk -F'[ ,:()]+' '
      NR > 1 { colour[$1 "," $2] = $3 "," $4 "," $5 }
      END {
        for (y = 0; y < 80; y++)
          if (colour["5," y] == "128,128,128" && colour["5," (y + 1)] == "255,255,255") { top = y; break }
        if (top == "") { print "separator lines not found"; exit 1 }
        faces["255,255,0"]; faces["0,0,255"]; faces["255,0,255"]; faces["0,255,255"]; faces["255,0,0"]; faces["0,255,0"]
        bad = 0; seen = ""
        for (t = 0; t < 16; t++) {
          r = int(t / 4); c = t % 4
          xs[1] = 144 + 15 * c - 15 * r + 15; ys[1] = 80 + 10 * c + 10 * r + 10
          xs[2] = 99 + 15 * c + 7;            ys[2] = 120 + 10 * c + 15 * r + 12
          xs[3] = 159 + 15 * c + 8;           ys[3] = 150 - 10 * c + 15 * r + 12
          for (f = 1; f <= 3; f++) {
            p = colour[xs[f] "," (top + ys[f])]
            if (!(p in faces)) { print "tile " t " of face " f " shows " p; bad = 1 }
            else if (index(seen, "[" p "]") == 0) seen = seen "[" p "]"
          }
        }
        if (bad) exit 1
        if (gsub(/\[/, "", seen) < 4) { print "too few colours for a scrambled cube"; exit 1 }
      }' || fail "the scrambled cube is not drawn as expected"
}

start_game
echo "window $window appeared"
check_cube_drawn
echo "the scrambled cube is drawn"
if [ -n "$screenshot" ]; then
  import -frame -window "$window" "$screenshot"
fi
xdotool key --clearmodifiers alt+F4
expect_exit_zero "closing the window"
echo "closing the window ended the game with 0"

start_game
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers x
expect_exit_zero "File > Exit"

echo "PASS: the window appeared with a scrambled cube; closing it and Exit both ended the game with 0"

#!/usr/bin/env bash
# Runs the real game under Valgrind's memcheck in a virtual X server with a window manager: plays a few layer
# moves and a whole-cube turn by mouse, opens the About window and clears it, asks for a hint, then closes the
# game. Fails on any invalid read or write, use of uninitialised memory or definite leak that
# scripts/valgrind.supp does not name, and when the clicks do not change the cube.
# Usage: memcheck_under_xvfb.sh PATH_TO_QUARVEX SUPPRESSIONS
set -euo pipefail

game=${1:?usage: $0 PATH_TO_QUARVEX SUPPRESSIONS}
suppressions=${2:?usage: $0 PATH_TO_QUARVEX SUPPRESSIONS}
skip_without="valgrind"
need_inside="import compare"
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

fail_details() {
  [ -f "$work/memcheck.log" ] && sed -n '/^==[0-9]*== [A-Z]/,$p' "$work/memcheck.log" | head -n 200
}

# 97 marks memcheck's own findings, apart from any exit code of the game.
valgrind --tool=memcheck --error-exitcode=97 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$suppressions" \
  --log-file="$work/memcheck.log" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
track_pid "$game_pid"

window=$(wait_for_window Quarvex 600)
focus_window "$window" 300

# The client area (321 x 332) lies below the menu bar, at the bottom of the window.
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
menu=$((height - 332))
click() { # client-area x and y
  xdotool mousemove --window "$window" "$1" $((menu + $2)) click 1
  sleep 0.7
}
cube() { import -window "$window" -crop 121x141+99+$((menu + 80)) "$1"; }

cube "$work/before.png"
click 90 126  # ButtonFlip(0): row 0 of the left face onto the right face
click 103 196 # ButtonFlip(4): column 0 of the left face up onto the top
click 171 226 # ButtonFlip(16): column 0 of the right face up onto the top
click 228 142 # ButtonFlip(9): row 1 of the right face onto the left face
click 60 148  # ButtonCube(0): the whole cube
cube "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" /dev/null 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "the clicks on the layer buttons did not change the cube"
echo "five clicks changed $changed pixels of the cube"

open_menu "$window" h
xdotool key --clearmodifiers a
wait_for_window 'About Quarvex' 300 >/dev/null
sleep 2
xdotool key --clearmodifiers alt+c
sleep 1
xdotool key --clearmodifiers Escape
wait_for_no_window 'About Quarvex' 300
focus_window "$window" 300
xdotool key --clearmodifiers alt+s
sleep 0.7
xdotool key --clearmodifiers alt+n
sleep 0.7
echo "the About window opened and closed; Start Over and Next Hint pressed"

xdotool key --clearmodifiers alt+F4
wait_for_exit "$game_pid" 600 || fail "the game did not end within 60 s of closing its window"
status=$exit_status
[ "$status" -ne 97 ] || fail "memcheck found errors"
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with exit code $status"; }
grep -q 'ERROR SUMMARY: 0 errors' "$work/memcheck.log" || fail "memcheck's summary shows errors"
sed -n 's/^==[0-9]*== *\(definitely lost\|ERROR SUMMARY\)/\1/p' "$work/memcheck.log"
echo "PASS: no invalid access, no uninitialised use and no definite leak under memcheck"

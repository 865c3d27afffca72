#!/usr/bin/env bash
# Runs the real game under Valgrind's memcheck in a virtual X server with a window manager: plays a few layer
# moves and a whole-cube turn by mouse, opens the About window and clears it, asks for a hint, then closes the
# game. Fails on any invalid read or write, use of uninitialised memory or definite leak that
# scripts/valgrind.supp does not name, and when the clicks do not change the cube.
# Usage: memcheck_under_xvfb.sh PATH_TO_QUARVEX SUPPRESSIONS
set -euo pipefail

skip=77
game=${1:?usage: $0 PATH_TO_QUARVEX SUPPRESSIONS}
suppressions=${2:?usage: $0 PATH_TO_QUARVEX SUPPRESSIONS}

if [ -z "${QUARVEX_INSIDE_XVFB:-}" ]; then
  for tool in valgrind xvfb-run; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is not installed: skipping"
      exit $skip
    fi
  done
  export QUARVEX_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

for tool in openbox xdotool xprop import compare; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

export QT_QPA_PLATFORM=xcb
# Without a session bus libdbus tries to start one through X and leaks that attempt's buffer; there is none here.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quarvex-tests-use-no-session-bus
work=$(mktemp -d)
wm_pid=
game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -f "$work/memcheck.log" ] && sed -n '/^==[0-9]*== [A-Z]/,$p' "$work/memcheck.log" | head -n 200 >&2
  exit 1
}

openbox >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# 97 marks memcheck's own findings, apart from any exit code of the game.
valgrind --tool=memcheck --error-exitcode=97 --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=40 --suppressions="$suppressions" \
  --log-file="$work/memcheck.log" "$game" >"$work/game.log" 2>&1 &
game_pid=$!

window=
for _ in $(seq 1 600); do
  window=$(xdotool search --onlyvisible --name '^Quarvex$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Quarvex appeared within 60 s under valgrind"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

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

xdotool key --clearmodifiers alt+h
sleep 1
xdotool key --clearmodifiers a
about=
for _ in $(seq 1 300); do
  about=$(xdotool search --onlyvisible --name '^About Quarvex$' 2>/dev/null | head -n 1 || true)
  [ -n "$about" ] && break
  sleep 0.1
done
[ -n "$about" ] || fail "the About window did not open"
sleep 2
xdotool key --clearmodifiers alt+c
sleep 1
xdotool key --clearmodifiers Escape
for _ in $(seq 1 300); do
  xdotool search --onlyvisible --name '^About Quarvex$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name '^About Quarvex$' >/dev/null 2>&1 && fail "Esc did not close the About window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+s
sleep 0.7
xdotool key --clearmodifiers alt+n
sleep 0.7
echo "the About window opened and closed; Start Over and Next Hint pressed"

xdotool key --clearmodifiers alt+F4
status=0
for _ in $(seq 1 600); do
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end within 60 s of closing its window"
wait "$game_pid" || status=$?
game_pid=
[ "$status" -ne 97 ] || fail "memcheck found errors"
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game ended with exit code $status"; }
grep -q 'ERROR SUMMARY: 0 errors' "$work/memcheck.log" || fail "memcheck's summary shows errors"
sed -n 's/^==[0-9]*== *\(definitely lost\|ERROR SUMMARY\)/\1/p' "$work/memcheck.log"
echo "PASS: no invalid access, no uninitialised use and no definite leak under memcheck"

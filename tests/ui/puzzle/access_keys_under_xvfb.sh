#!/usr/bin/env bash
# Presses the puzzle window's access keys on the real game under a virtual X server with a window manager, as a
# quick player does: every press of Alt+N and Alt+S must press its button once and at once, in the order of the
# keys and clicks around it, and never a button that is disabled by then. Two presses 30 ms apart give two hints,
# nine give nine (and the tenth solves a ten-move game), holding Alt+N repeats it, and Alt+S followed at once by a
# click on a layer button applies the two in that order.
# Usage: access_keys_under_xvfb.sh PATH_TO_QUARVEX   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 PATH_TO_QUARVEX}
need_inside="import convert"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"

start_game "$game"
import -window "$window" "$work/faces.png"
top=$(tile_colours "$work/faces.png" | awk '$1 == "top" { print $2 }')
[ "$top" != none ] || fail "the separator lines are not found"

# Prints "solved" when each visible face shows one colour at all its sixteen tile centres, "mixed" otherwise.
faces() {
  settled_shot "$work/faces.png"
  tile_colours "$work/faces.png" | awk '
    $1 == "top" { next }
    { if (!($1 in first)) first[$1] = $3; else if ($3 != first[$1]) mixed = 1 }
    END { print mixed ? "mixed" : "solved" }'
}

# Prints a fingerprint of the drawn cube: the hexagon's pixels.
cube_picture() {
  settled_shot "$work/cube.png"
  convert "$work/cube.png" -crop "121x141+99+$((top + 80))" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# Starts a new game of ten moves from the File menu.
new_game_of_ten() {
  open_menu "$window" f
  xdotool key 0
  [ "$(faces)" = mixed ] || fail "a new game of ten moves shows a solved cube"
}

[ "$(faces)" = mixed ] || fail "the first game shows a solved cube"
xdotool key --delay 30 alt+n alt+n
[ "$(faces)" = solved ] || fail "two presses of Alt+N 30 ms apart did not give the first game's two hints"
echo "two presses of Alt+N 30 ms apart gave two hints"

new_game_of_ten
xdotool key --delay 30 alt+n alt+n alt+n alt+n alt+n alt+n alt+n alt+n alt+n
[ "$(faces)" = mixed ] || fail "nine presses of Alt+N solved a ten-move game: some press gave two hints"
xdotool key alt+n
[ "$(faces)" = solved ] || fail "nine presses of Alt+N 30 ms apart and one more did not give ten hints"
echo "nine presses of Alt+N 30 ms apart gave nine hints, the tenth solved the game"

new_game_of_ten
# The virtual server repeats a held key after a quarter of a second, 25 times a second: a second's hold gives
# far more than ten presses.
xdotool keydown alt+n
sleep 1
xdotool keyup alt+n
[ "$(faces)" = solved ] || fail "holding Alt+N for a second did not repeat the hints until the game was solved"
echo "holding Alt+N repeated the hints until the game was solved"

# Start Over, then a layer move: the layer button ButtonFlip(5) stands at (114, 200), 9 x 13 pixels.
xdotool key alt+s
read -r window_x window_y < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
xdotool mousemove $((window_x + 118)) $((window_y + top + 206))
sleep 0.3
scrambled=$(cube_picture)
xdotool click 1
moved=$(cube_picture)
[ "$moved" != "$scrambled" ] || fail "the click on ButtonFlip(5) changed nothing"
xdotool key alt+s click 1
after=$(cube_picture)
[ "$after" = "$moved" ] || fail "Alt+S and a click at once did not give Start Over first, then the move"
echo "Alt+S followed at once by a click on a layer button gave Start Over, then the move"

# The move turned the hints off, so Next Hint is disabled by the time of these presses.
xdotool key --delay 30 alt+n alt+n
[ "$(cube_picture)" = "$moved" ] || fail "Alt+N pressed the disabled Next Hint"
echo "Alt+N did nothing while Next Hint was disabled"

xdotool key --clearmodifiers alt+F4
wait_for_exit "$game_pid" 100 || fail "the game did not end"
echo "PASS: every access-key press pressed its button once, at once and in order"

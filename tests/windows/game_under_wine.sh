#!/usr/bin/env bash
# Plays the Windows game from its unpacked .zip under Wine on a virtual X server with a window manager, finding
# only what lies beside quarvex.exe: the window appears centred by its frame; a click on the layer button
# ButtonFlip(5) turns exactly the tiles the cube's model says; Start Over brings back the scrambled cube; two hints
# win the two-move game; How to Play opens its box; About animates its lines and Alt+C wipes them; Exit ends the
# game with 0. Then under a German locale the windows speak German: About is "Über Quarvex", and its buttons and the
# menus answer to their German access keys. Screenshots of both windows in both languages
# go to SHOTS_DIR. FONTS is the fonts Windows has (windows_fonts in wine_session.sh): none, the default, or wine.
# Usage: game_under_wine.sh QUARVEX.EXE WINE_RUN SHOTS_DIR [FONTS]   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX.EXE WINE_RUN SHOTS_DIR}
wine_run=${2:?usage: $0 QUARVEX.EXE WINE_RUN SHOTS_DIR}
shots=${3:?usage: $0 QUARVEX.EXE WINE_RUN SHOTS_DIR}
fonts=${4:-none}
need_inside="import convert identify"
here=$(dirname "$0")
# shellcheck source=../support/xvfb_session.sh
. "$here/../support/xvfb_session.sh" "$0" "$@"
# shellcheck source=../support/about_lines.sh
. "$here/../support/about_lines.sh"
# shellcheck source=wine_session.sh
. "$here/wine_session.sh" "$wine_run"
windows_fonts "$fonts"
mkdir -p "$shots"
windows_launcher "$game" "$work/quarvex"

# Prints the 48 visible tiles of the puzzle window as "FACE TILE R,G,B" lines, FACE 1 top, 2 left, 3 right.
visible_tiles() {
  settled_shot "$work/tiles.png" "$window"
  tile_colours "$work/tiles.png" | awk '$1 == "top" { if ($2 == "none") exit 1; next } { print }' ||
    fail "the separator lines of the puzzle window are not found"
}

# Prints "solved" when each visible face shows one colour, "mixed" otherwise.
faces_state() {
  visible_tiles | awk '
    { if (!($1 in first)) first[$1] = $3; else if ($3 != first[$1]) mixed = 1 }
    END { print mixed ? "mixed" : "solved" }'
}

# Prints the UTF-8 title of the active window.
active_title() {
  xprop -id "$(xdotool getactivewindow 2>/dev/null)" _NET_WM_NAME 2>/dev/null |
    sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits up to 10 s until the active window is titled $1 and prints its id.
wait_for_active_title() {
  for _ in $(seq 100); do
    if [ "$(active_title)" = "$1" ]; then
      xdotool getactivewindow
      return 0
    fi
    sleep 0.1
  done
  fail "no active window titled '$1' (the active one is '$(active_title)')"
}

# Clicks at client point ($1, $2) of window $3.
click_at() {
  local x y
  read -r x y < <(xwininfo -id "$3" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')
  xdotool mousemove $((x + $1)) $((y + $2)) sleep 0.2 click 1
}

# Opens About from the Help menu (its last item), checks that lines build up on its background and that its Clear
# button's access key wipes them, saves a screenshot as $2 and closes it. $1 is its title, $3 the Help menu's access
# key, $4 the Clear button's.
check_about() {
  xdotool key --clearmodifiers "alt+$3"
  sleep 0.5
  xdotool key --clearmodifiers Up Return
  local about early late before after
  about=$(wait_for_active_title "$1")
  sleep 0.5
  import -window "$about" "$work/early.png"
  sleep 3
  import -window "$about" "$work/late.png"
  cp "$work/late.png" "$2"
  early=$(count_line_pixels "$work/early.png")
  late=$(count_line_pixels "$work/late.png")
  echo "About: line pixels on the background $early after 0.5 s, $late after 3.5 s"
  [ "$late" -gt 200 ] && [ "$late" -gt "$early" ] || fail "the About lines do not build up ($early, then $late)"
  before=$(count_line_pixels "$work/late.png")
  xdotool key --clearmodifiers "alt+$4"
  for _ in $(seq 50); do
    sleep 0.1
    import -window "$about" "$work/cleared.png"
    after=$(count_line_pixels "$work/cleared.png")
    [ "$after" -gt $((before / 2)) ] || break
  done
  echo "About: $before line pixels before Alt+$4, $after after it"
  [ "$after" -le $((before / 2)) ] || fail "Alt+$4 did not wipe the About lines ($before, then $after)"
  xdotool key --clearmodifiers Escape
  wait_for_active_title Quarvex >/dev/null
}

# Chooses File > Exit, by the File menu's access key $1 and Exit's $2, and expects the game to end with 0.
exit_game() {
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.5
  xdotool key --clearmodifiers "$2"
  wait_for_exit "$game_pid" 150 || fail "File > Exit did not end the game"
  [ "$exit_status" -eq 0 ] || fail "File > Exit ended the game with status $exit_status"
}

start_game "$work/quarvex"
# The game centres the frame Windows describes; under Wine the window manager draws a frame of its own, whose title
# bar and borders differ from Windows' by a few pixels.
check_frame_centred "$window" "the puzzle window" 6
settled_shot "$shots/puzzle-en.png" "$window"
top=$(tile_colours "$shots/puzzle-en.png" | awk '$1 == "top" { print $2 }')
[ "$(faces_state)" = mixed ] || fail "the first game shows a solved cube"
visible_tiles >"$work/scrambled.txt"

# ButtonFlip(5), at (114, 200) and 9 x 13 pixels, turns column 1 of the left face up onto the top face and brings
# the bottom face's column 1 onto the left face. So column 1 of the top face shows what column 1 of the left face
# showed, the left face's column 1 shows hidden tiles, and no other visible tile changes.
click_at 118 $((top + 206)) "$window"
visible_tiles >"$work/moved.txt"
awk '
  NR == FNR { before[$1 " " $2] = $3; next }
  {
    face = $1; tile = $2; column = tile % 4
    if (face == 1 && column == 1) want = before["2 " tile]
    else if (face == 2 && column == 1) next
    else want = before[face " " tile]
    if ($3 != want) { print "tile " tile " of face " face " shows " $3 ", the model says " want; bad = 1 }
  }
  END { exit bad }' "$work/scrambled.txt" "$work/moved.txt" || fail "the layer move turned other tiles than its layer's"
cmp -s "$work/scrambled.txt" "$work/moved.txt" && fail "the click on ButtonFlip(5) changed nothing"
echo "the click on ButtonFlip(5) turned exactly the tiles of its layer"

xdotool key --clearmodifiers alt+s
visible_tiles >"$work/started-over.txt"
cmp -s "$work/scrambled.txt" "$work/started-over.txt" || fail "Start Over did not bring back the scrambled cube"
echo "Start Over brought back the scrambled cube"

xdotool key --clearmodifiers alt+n
[ "$(faces_state)" = mixed ] || fail "one hint solved a two-move game"
xdotool key --clearmodifiers alt+n
[ "$(faces_state)" = solved ] || fail "two hints did not solve the two-move game"
echo "two hints won the game"

# How to Play, the Help menu's first item: a box titled Quarvex over the puzzle window.
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers Return
sleep 1
how_to_play=$(xdotool getactivewindow)
[ "$how_to_play" != "$window" ] && [ "$(active_title)" = Quarvex ] || fail "How to Play opened no box titled Quarvex"
import -window "$how_to_play" "$shots/how-to-play-en.png"
xdotool key --clearmodifiers Return
sleep 0.5
[ "$(xdotool getactivewindow)" = "$window" ] || fail "closing How to Play did not return to the puzzle window"
echo "How to Play opened its box and closed"

check_about "About Quarvex" "$shots/about-en.png" h c
exit_game f x
echo "Exit ended the game with 0"

# German: Wine gives the game the locale of LANG (the tools here keep reading titles in C.UTF-8).
LANG=de_DE.UTF-8 start_game "$work/quarvex"
settled_shot "$shots/puzzle-de.png" "$window"
check_about "Über Quarvex" "$shots/about-de.png" h l
exit_game d b
echo "PASS: the Windows game played under Wine, in English and in German"

#!/usr/bin/env bash
# The frames the Windows game asks Windows for, read under Wine from the windows' style bits (through the small
# Windows program WINDOW_STYLES): the puzzle window has a sizable border, a system menu, a minimize button and no
# maximize button; the About window a fixed dialog border and no system menu, minimize or maximize button. And the
# About window keeps its size when its frame's corner is dragged.
# Usage: frames_under_wine.sh QUARVEX.EXE WINE_RUN WINDOW_STYLES.EXE   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX.EXE WINE_RUN WINDOW_STYLES.EXE}
wine_run=${2:?usage: $0 QUARVEX.EXE WINE_RUN WINDOW_STYLES.EXE}
styles=${3:?usage: $0 QUARVEX.EXE WINE_RUN WINDOW_STYLES.EXE}
need_inside="xwininfo"
here=$(dirname "$0")
# shellcheck source=../support/xvfb_session.sh
. "$here/../support/xvfb_session.sh" "$0" "$@"
# shellcheck source=wine_session.sh
. "$here/wine_session.sh" "$wine_run"
windows_launcher "$game" "$work/quarvex"

# The style bits each window must have, and those it must not: TITLE HAS|LACKS BIT...
expectations="
Quarvex HAS CAPTION THICKFRAME SYSMENU MINIMIZEBOX
Quarvex LACKS MAXIMIZEBOX
About Quarvex HAS CAPTION
About Quarvex LACKS THICKFRAME SYSMENU MINIMIZEBOX MAXIMIZEBOX
"

# Checks the style bits of the window titled $1 against the table.
check_styles() {
  local bits kind wanted bit
  bits=$(on_windows "$styles" "$1" | tr -d '\r' | sed -n "s/^$1: //p")
  echo "$1: $bits"
  [ -n "$bits" ] && [ "$bits" != none ] || fail "Windows has no window titled '$1'"
  while read -r line; do
    [[ "$line" == "$1 "* ]] || continue
    read -r kind wanted <<<"${line#"$1 "}"
    for bit in $wanted; do
      if [[ " $bits " == *" $bit "* ]]; then
        [ "$kind" = HAS ] || fail "the window '$1' has $bit"
      else
        [ "$kind" = LACKS ] || fail "the window '$1' lacks $bit"
      fi
    done
  done <<<"$expectations"
}

# Prints the client size of window $1 as WIDTHxHEIGHT.
client_size() {
  xwininfo -id "$1" | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h }'
}

start_game "$work/quarvex"
check_styles Quarvex

xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers Up Return
about=$(wait_for_window 'About Quarvex')
check_styles 'About Quarvex'

# The frame's bottom right corner, dragged 150 pixels right and 120 down, as a player would to enlarge it.
before=$(client_size "$about")
IFS=, read -r left right top bottom < <(xprop -id "$about" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
read -r x y width height < <(xwininfo -id "$about" | awk '
  /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
  END { print x, y, w, h }')
xdotool mousemove $((x + width + right - 1)) $((y + height + bottom - 1)) sleep 0.3 mousedown 1 sleep 0.2 \
  mousemove_relative 75 60 sleep 0.2 mousemove_relative 75 60 sleep 0.2 mouseup 1
sleep 1
after=$(client_size "$about")
echo "About: $before before the drag of its corner, $after after it"
[ "$after" = "$before" ] || fail "dragging its corner resized the About window from $before to $after"
echo "PASS: both windows' frames are laid out under Wine, and About keeps its size"

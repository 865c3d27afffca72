#!/usr/bin/env bash
# Reads the frames a window manager that honours a window's Motif hints gives the real program's windows, from what
# it offers (its _NET_WM_ALLOWED_ACTIONS) and what it draws: the puzzle window can be moved, resized, minimized and
# closed but not maximized, and its title bar shows the system menu (xfwm4 draws it as the window's icon); the About
# window can be moved, but neither resized, minimized nor maximized, and shows no system menu; metacity offers no
# closing it from its frame either (xfwm4 lists closing for every window, yet draws no close button where the hints
# ask for none).
# Usage: frames_under_xvfb.sh QUARVEX_EXECUTABLE WINDOW_MANAGER   (xfwm4 or metacity; exits 77 without Xvfb)
set -euo pipefail

app=${1:?usage: $0 QUARVEX_EXECUTABLE WINDOW_MANAGER}
window_manager=${2:?usage: $0 QUARVEX_EXECUTABLE WINDOW_MANAGER}
need_inside="import convert identify xwininfo"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"

# What each window's frame offers, and what it must not: WINDOW WINDOW_MANAGER (or *) OFFERED|WITHHELD ACTION...
expectations="
puzzle * OFFERED MOVE RESIZE MINIMIZE CLOSE
puzzle * WITHHELD MAXIMIZE
about * OFFERED MOVE
about * WITHHELD RESIZE MINIMIZE MAXIMIZE
about metacity WITHHELD CLOSE
"

# Prints the actions the window manager allows window $1, one a line, without their _NET_WM_ACTION_ prefix.
allowed_actions() {
  xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed -n 's/^[^=]*= //p' | tr ',' '\n' | sed -n 's/^ *_NET_WM_ACTION_//p'
}

# Checks window $1 (called $2 in the table) against the table's rows for it and this window manager.
check_actions() {
  local allowed window wm kind actions action
  allowed=$(allowed_actions "$1")
  [ -n "$allowed" ] || fail "$window_manager announces no allowed actions for the $2 window"
  echo "$2 window: $window_manager allows $(echo "$allowed" | tr '\n' ' ')"
  while read -r window wm kind actions; do
    [ "$window" = "$2" ] && { [ "$wm" = '*' ] || [ "$wm" = "$window_manager" ]; } || continue
    for action in $actions; do
      if grep -qx "$action" <<<"$allowed"; then
        [ "$kind" = OFFERED ] || fail "$window_manager offers $action on the $2 window"
      else
        [ "$kind" = WITHHELD ] || fail "$window_manager does not offer $action on the $2 window"
      fi
    done
  done <<<"$expectations"
}

# Prints how many pixels of the title bar window $1's frame draws are strongly coloured: the window's icon, which
# xfwm4 draws where the system menu is offered; its theme draws the rest of the title bar in greys.
coloured_title_pixels() {
  local left right top x y width
  IFS=, read -r left right top _ < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$top" ] && [ "$top" -gt 0 ] || fail "window $1 has no title bar"
  read -r x y width < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } END { print x, y, w }')
  # The title bar once two shots 0.3 s apart agree on it (the About window's lines keep the rest of it moving).
  local previous="" now
  for _ in $(seq 30); do
    sleep 0.3
    import -window root -crop "$((width + left + right))x$top+$((x - left))+$((y - top))" +repage "$work/title.png"
    now=$(identify -format "%#" "$work/title.png")
    [ "$now" != "$previous" ] || break
    previous=$now
  done
  [ "$now" = "$previous" ] || fail "the title bar of window $1 kept changing for 10 s"
  # The screen is black where nothing is drawn: a title bar not drawn yet would show no icon either.
  [ "$(convert "$work/title.png" -threshold 10% -format '%[fx:int(mean*w*h+0.5)]' info:)" -gt $((width * top / 2)) ] ||
    fail "the frame of window $1 is not drawn"
  convert "$work/title.png" -colorspace HCL -channel G -separate +channel -threshold 30% \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Checks the frame of window $1 (called $2 in the table): what it offers, and under xfwm4 whether its title bar shows
# the system menu ($3: yes or no).
check_frame() {
  focus_window "$1"
  check_actions "$1" "$2"
  [ "$window_manager" = xfwm4 ] || return 0
  local shown
  shown=$(coloured_title_pixels "$1")
  echo "$2 window: $shown coloured pixels in its title bar"
  if [ "$3" = yes ]; then
    [ "$shown" -gt 20 ] || fail "the $2 window's title bar shows no system menu"
  else
    [ "$shown" -eq 0 ] || fail "the $2 window's title bar shows a system menu"
  fi
}

"$app" 2>"$work/app.log" &
app_pid=$!
track_pid "$app_pid"
main=$(wait_for_window Quarvex)
check_frame "$main" puzzle yes
open_menu "$main" h
xdotool key a
check_frame "$(wait_for_window 'About Quarvex')" about no
echo "PASS: $window_manager frames both windows as they are laid out"

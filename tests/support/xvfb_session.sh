# shellcheck shell=bash
# Shared by the tests that drive the real game in a virtual X server with a window manager.
# Usage, near the top of a test script:
#   skip_without="valgrind"        # optional: tools whose absence skips the test (Xvfb always does)
#   need_inside="import convert"   # optional: tools the test uses besides the window manager, xdotool and xprop
#   window_manager=xfwm4           # optional: the window manager, openbox (the default), xfwm4 or metacity
#   . "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"    # from tests/ui/<folder>/
#   . "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"       # from tests/<folder>/
# It starts an X server of the test's own and the window manager, and leaves $work (a temporary folder, removed at exit),
# fail, track_pid, wait_for_window, focus_window, open_menu, wait_for_no_window, wait_for_exit, start_game,
# check_transient_for, check_frame_centred, settled_shot and tile_colours behind.

xvfb_skip=77

for tool in Xvfb ${skip_without:-}; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed"
    exit $xvfb_skip
  fi
done

window_manager=${window_manager:-openbox}
for tool in "$window_manager" xdotool xprop ${need_inside:-}; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# The game speaks the locale's language; these tests drive it by its English captions and access keys.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
# The suite runs on the offscreen platform; these tests need the real X display.
export QT_QPA_PLATFORM=xcb
# Without a session bus libdbus tries to start one through X and leaks that attempt's buffer; there is none here.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quarvex-tests-use-no-session-bus

# shellcheck source=tracked_processes.sh
. "$(dirname "${BASH_SOURCE[0]}")/tracked_processes.sh"
work=$(mktemp -d)
xvfb_cleanup() {
  end_tracked_processes
  rm -rf "$work"
}
trap xvfb_cleanup EXIT

# Prints the message and fails the test; a script may define fail_details to print more first.
fail() {
  echo "FAIL: $*" >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  exit 1
}

# Prints the id of the visible window titled exactly $1, waiting up to $2 tenths of a second (default 100).
wait_for_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled '$1' appeared"
}

# Activates window $1 and waits up to $2 tenths of a second (default 100) until it has the keyboard focus: a key
# sent before the window manager hands it over goes to whichever window had the focus, and is lost.
focus_window() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  local focused parent
  parent=$(printf '0x%x' "$1")
  for _ in $(seq "${2:-100}"); do
    focused=$(xdotool getwindowfocus -f 2>/dev/null || true)
    [ "$focused" = "$1" ] && return 0
    # Wine may give the focus to the client window it keeps inside its top-level one.
    [ -n "$focused" ] && xwininfo -id "$focused" -tree 2>/dev/null | grep -q "Parent window id: $parent " && return 0
    sleep 0.1
  done
  fail "window $1 did not take the keyboard focus"
}

# Returns whether one of the game's menus is open: a window of the game that bypasses the window manager (Qt
# names the window type of a menu only the first time it is shown).
menu_open() {
  local id
  for id in $(xdotool search --onlyvisible --classname quarvex 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}

# Opens a menu of window $1 by its access key, Alt+$2, and waits until it shows, so the next key reaches the menu
# and not the window beneath it.
open_menu() {
  for _ in $(seq 100); do menu_open || break; sleep 0.1; done
  focus_window "$1"
  xdotool key --clearmodifiers "alt+$2"
  for _ in $(seq 100); do
    menu_open && return 0
    sleep 0.1
  done
  fail "Alt+$2 opened no menu"
}

# Waits up to $2 tenths of a second (default 100) until no visible window is titled exactly $1.
wait_for_no_window() {
  for _ in $(seq "${2:-100}"); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' did not close"
}

# Waits up to $2 tenths of a second for process $1, a child of this shell, to end and sets exit_status to its
# exit code; returns 1 if it still runs. Not for $(...): a subshell cannot wait for its parent's child.
wait_for_exit() {
  exit_status=0
  for _ in $(seq "$2"); do
    if ! kill -0 "$1" 2>/dev/null; then
      # shellcheck disable=SC2034 # for the test that sourced this file
      wait "$1" || exit_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Starts the game $1 with its output in $work/game.log, waits for its window and activates it; sets game_pid and
# window. Not for $(...), which would lose them.
start_game() {
  "$1" >"$work/game.log" 2>&1 &
  game_pid=$!
  track_pid "$game_pid"
  window=$(wait_for_window Quarvex) || { cat "$work/game.log" >&2; exit 1; }
  focus_window "$window"
}

# Leaves in $1 a picture of window $2 (default $window) once it has stopped changing: two shots 0.3 s apart alike,
# so every key sent before has been handled, however slow the game runs (the sanitizer build on two cores, or
# Wine); at most 10 s. Needs ImageMagick's import and identify.
settled_shot() {
  local previous="" now
  for _ in $(seq 30); do
    sleep 0.3
    import -window "${2:-$window}" "$1"
    now=$(identify -format "%#" "$1")
    [ "$now" != "$previous" ] || return 0
    previous=$now
  done
  fail "the window kept changing for 10 s"
}

# Prints, for a screenshot $1 of the puzzle window, the colour at the middle of each visible tile's fill, one line
# a tile: "FACE TILE R,G,B" with FACE 1 for the top, 2 the left and 3 the right face; first a line "top Y" with the
# row where the client area starts, under the grey and white separator lines ("top none" if they are not found).
tile_colours() {
  convert "$1" -depth 8 txt:- | awk -F'[ ,:()]+' '
    NR > 1 { colour[$1 "," $2] = $3 "," $4 "," $5 }
    END {
      for (y = 0; y < 80; y++)
        if (colour["5," y] == "128,128,128" && colour["5," (y + 1)] == "255,255,255") { top = y; break }
      if (top == "") { print "top none"; exit }
      print "top " top
      for (t = 0; t < 16; t++) {
        r = int(t / 4); c = t % 4
        xs[1] = 144 + 15 * c - 15 * r + 15; ys[1] = 80 + 10 * c + 10 * r + 10
        xs[2] = 99 + 15 * c + 7;            ys[2] = 120 + 10 * c + 15 * r + 12
        xs[3] = 159 + 15 * c + 8;           ys[3] = 150 - 10 * c + 15 * r + 12
        for (f = 1; f <= 3; f++) print f, t, colour[xs[f] "," (top + ys[f])]
      }
    }'
}

# Fails unless window $1 (called $3 in messages) is transient for window $2: WM_TRANSIENT_FOR names it.
check_transient_for() {
  local named
  named=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$named" ] && [ $((named)) -eq $(($2)) ] ||
    fail "$3 is transient for '${named:-nothing}', not for the puzzle window $(printf '0x%x' "$2")"
}

# Fails unless the outer frame of window $1 (called $2 in messages), its borders and title bar as the window manager
# announces them in _NET_FRAME_EXTENTS, stands centred on the screen to the pixel, or within $3 pixels each way;
# prints where it stands.
check_frame_centred() {
  local extents left right top bottom x y width height screen_width screen_height
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  [ -n "$extents" ] || fail "$2 has no frame"
  IFS=, read -r left right top bottom <<<"$extents"
  read -r x y width height < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Width:/ { w = $NF } /Height:/ { h = $NF }
    END { print x, y, w, h }')
  read -r screen_width screen_height < <(xdotool getdisplaygeometry)
  local frame_x=$((x - left)) frame_y=$((y - top)) frame_width=$((width + left + right))
  local frame_height=$((height + top + bottom))
  local want_x=$(((screen_width - frame_width) / 2)) want_y=$(((screen_height - frame_height) / 2))
  echo "$2: frame ${frame_width}x${frame_height} at $frame_x,$frame_y (borders $left, $right, title $top, bottom $bottom)"
  local slack=${3:-0}
  [ $((frame_x - want_x)) -le "$slack" ] && [ $((want_x - frame_x)) -le "$slack" ] &&
    [ $((frame_y - want_y)) -le "$slack" ] && [ $((want_y - frame_y)) -le "$slack" ] ||
    fail "$2's frame stands at $frame_x,$frame_y, not centred at $want_x,$want_y"
}

# The X server of the test. Keys held down repeat after a quarter of a second, 25 times a second.
# shellcheck source=private_xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/private_xvfb.sh"
start_private_xvfb "$work" 1024x768x24 -ardelay 250 -arinterval 40 || fail "Xvfb did not start"
track_pid "$xvfb_pid"
export XAUTHORITY=$work/Xauthority
: >"$XAUTHORITY"

# What the window manager says goes to a log, which a test that fails because of it shows.
wm_log=$work/window-manager.log
case "$window_manager" in
  openbox) openbox >"$wm_log" 2>&1 & ;;
  # Both keep their settings out of the user's: metacity in memory, xfwm4 with its settings daemon on a session bus
  # of its own (without one it stops), in folders that do not exist: that daemon saves as it ends, after the bus,
  # and would write into a folder being removed.
  metacity) GSETTINGS_BACKEND=memory metacity >"$wm_log" 2>&1 & ;;
  xfwm4)
    wm_settings=(XDG_CONFIG_HOME=/nonexistent/quarvex-tests-keep-no-settings
                 XDG_CACHE_HOME=/nonexistent/quarvex-tests-keep-no-settings)
    wm_bus=$(env "${wm_settings[@]}" dbus-daemon --session --fork --print-address=1 --print-pid=1)
    track_pid "${wm_bus##*$'\n'}"
    env "${wm_settings[@]}" DBUS_SESSION_BUS_ADDRESS="${wm_bus%%$'\n'*}" xfwm4 --compositor=off >"$wm_log" 2>&1 &
    # Its SIGTERM handler quits the main loop, which takes the loop's lock: a SIGTERM that lands while the loop
    # holds it leaves xfwm4 waiting for itself, and the clean-up for xfwm4, for ever. It keeps nothing to save.
    window_manager_signal=KILL
    ;;
  *) fail "unknown window manager '$window_manager'" ;;
esac
window_manager_pid=$!
track_pid $window_manager_pid "${window_manager_signal:-}"
# A window mapped before the window manager is up is adopted without the focus, so it is never activated: wait
# until it announces itself, however long a loaded machine takes to start it.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  kill -0 "$window_manager_pid" 2>/dev/null || fail "$window_manager ended before it was up, on $DISPLAY: $(cat "$wm_log")"
  sleep 0.1
done

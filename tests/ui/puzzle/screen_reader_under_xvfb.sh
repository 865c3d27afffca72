#!/usr/bin/env bash
# The real game read through AT-SPI as a screen reader reads it: in a virtual X server with a window manager, a
# private D-Bus session bus of its own and no accessibility bus yet, the game starts first; then the reader
# (screen_reader.py, which brings up the accessibility bus as a reader does) must find it, read the cube's text
# against the screen's pixels after moves, hear the win and read the About window; then closing the window must
# end the game with 0.
# Usage: screen_reader_under_xvfb.sh QUARVEX_EXECUTABLE VERSION CREDIT EMAIL HOMEPAGE   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX_EXECUTABLE VERSION CREDIT EMAIL HOMEPAGE}
skip_without="dbus-daemon"
need_inside="import dbus-send"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"
shift
# shellcheck source=../../support/reader_session.sh
. "$(dirname "$0")/../../support/reader_session.sh"
[ -n "$reader_python" ] || fail "$reader_python_missing"

a11y_bus_is_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
track_pid "$game_pid"
window=$(wait_for_window Quarvex) || { cat "$work/game.log" >&2; exit 1; }
# The game says its first report when its window first becomes active; a reader started after the game finds it
# said only once the window has been activated.
focus_window "$window"
a11y_bus_is_up && fail "the accessibility bus was up before the reader started"

fail_details() { echo "--- game output:"; cat "$work/game.log"; }
"$reader_python" "$(dirname "$0")/screen_reader.py" "$@" || fail "the screen reader's checks failed"

# Closing the window must still end the game cleanly (under the sanitizers: without a leak) with a reader attached.
window=$(wait_for_window Quarvex)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+F4
wait_for_exit "$game_pid" 100 || fail "closing the window did not end the game within 10 s"
[ "$exit_status" -eq 0 ] || fail "the game ended with exit code $exit_status"
echo "PASS: read by a screen reader started after it; closing the window ended the game with 0"

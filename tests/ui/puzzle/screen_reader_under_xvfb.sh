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

# The system's Python, which the Debian packages python3-gi and gir1.2-atspi-2.0 serve.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || fail "no Python with the AT-SPI bindings (Debian: python3-gi, gir1.2-atspi-2.0)"

# A session bus of our own, in place of the address that leads nowhere; the accessibility bus is started on it
# by D-Bus activation when the reader first asks for it, as on a desktop. The desktop's settings come from their
# defaults, so accessibility counts as off (as on a desktop where no reader ran yet) and nothing is written to the
# user's settings.
unset AT_SPI_BUS_ADDRESS
export GSETTINGS_BACKEND=memory XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
track_pid "$bus_pid"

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
"$python" "$(dirname "$0")/screen_reader.py" "$@" || fail "the screen reader's checks failed"

# Closing the window must still end the game cleanly (under the sanitizers: without a leak) with a reader attached.
window=$(wait_for_window Quarvex)
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+F4
wait_for_exit "$game_pid" 100 || fail "closing the window did not end the game within 10 s"
[ "$exit_status" -eq 0 ] || fail "the game ended with exit code $exit_status"
echo "PASS: read by a screen reader started after it; closing the window ended the game with 0"

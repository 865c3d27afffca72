#!/usr/bin/env bash
# The game's first report reaches a screen reader that runs before it, however late the accessibility bus answers:
# Qt joins the bus a moment after the game starts, and on a busy desktop the window can be active before then.
# With a private session bus, the reader (first_report.py) brings up the accessibility bus and holds its launcher
# still while the game starts, until the game's window is active; then lets it answer, and must be told the
# first report.
# Usage: first_report_under_xvfb.sh QUARVEX_EXECUTABLE   (exits 77 without Xvfb or dbus-daemon)
set -euo pipefail

game=${1:?usage: $0 QUARVEX_EXECUTABLE}
skip_without="dbus-daemon"
need_inside="dbus-send"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"

python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || fail "no Python with the AT-SPI bindings (Debian: python3-gi, gir1.2-atspi-2.0)"

# As in screen_reader_under_xvfb.sh: a session bus of our own, the desktop's settings from their defaults.
unset AT_SPI_BUS_ADDRESS
export GSETTINGS_BACKEND=memory XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
track_pid "${bus##*$'\n'}"

"$python" "$(dirname "$0")/first_report.py" "$game" "$work/game.log" ||
  { echo "--- game output:"; cat "$work/game.log"; fail "the first report did not reach the reader"; }
echo "PASS: the first report reached a reader whose accessibility bus answered after the window was active"

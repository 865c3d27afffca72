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

# shellcheck source=../../support/reader_session.sh
. "$(dirname "$0")/../../support/reader_session.sh"
[ -n "$reader_python" ] || fail "$reader_python_missing"

"$reader_python" "$(dirname "$0")/first_report.py" "$game" "$work/game.log" ||
  { echo "--- game output:"; cat "$work/game.log"; fail "the first report did not reach the reader"; }
echo "PASS: the first report reached a reader whose accessibility bus answered after the window was active"

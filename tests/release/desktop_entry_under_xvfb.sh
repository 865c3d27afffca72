#!/usr/bin/env bash
# Starts the game the way a desktop does, from its installed desktop entry (gio launch), with a PATH that lacks
# the prefix, as right after a first `cmake --install --prefix ~/.local`: the window must open and belong to
# the installed game, and E&xit must end it.
# Usage: desktop_entry_under_xvfb.sh DESKTOP_ENTRY INSTALLED_GAME   (exits 77 without Xvfb)
set -euo pipefail

entry=${1:?usage: $0 DESKTOP_ENTRY INSTALLED_GAME}
game=${2:?usage: $0 DESKTOP_ENTRY INSTALLED_GAME}
need_inside="gio"
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

PATH=/usr/bin:/bin gio launch "$entry" 2>"$work/gio.log" || fail "gio launch failed: $(cat "$work/gio.log")"
window=$(wait_for_window Quarvex)
pid=$(xdotool getwindowpid "$window")
track_pid "$pid"
started=$(readlink "/proc/$pid/exe")
[ "$started" = "$game" ] || fail "the entry started $started, not $game"

open_menu "$window" f
xdotool key x
wait_for_no_window Quarvex
echo "PASS: the desktop entry started $started"

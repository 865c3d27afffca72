#!/usr/bin/env bash
# The page's accessible twin read in Firefox ESR through AT-SPI, as Orca reads it: on a virtual X server with a
# private session bus, Firefox opens the page (scripts/web/firefox-page.sh) and twin_in_firefox.py reads and plays
# it, in English and German.
# Usage: twin_in_firefox.sh PAGE_FOLDER QUARVEX_TWIN_SCENE   (skips, 77, without Firefox ESR, Xvfb or AT-SPI)
set -euo pipefail
page=${1:?usage: $0 PAGE_FOLDER QUARVEX_TWIN_SCENE}
scene=${2:?usage: $0 PAGE_FOLDER QUARVEX_TWIN_SCENE}
skip_without="firefox-esr dbus-daemon python3"
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$scene" ] || { echo "skipped: no $scene: the desktop build's tests hold the words the page must say"; exit 77; }
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null ||
  { echo "skipped: no Python with the AT-SPI bindings (Debian: python3-gi, gir1.2-atspi-2.0)"; exit 77; }

unset AT_SPI_BUS_ADDRESS
export GSETTINGS_BACKEND=memory XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
mkdir -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$HOME"
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
track_pid "${bus##*$'\n'}"

for language in en de; do
  QUARVEX_PAGE=$page QUARVEX_PAGE_QUERY="?lang=$language" "$here/../../scripts/web/firefox-page.sh" \
    >"$work/firefox-$language.log" 2>&1 &
  browser=$!
  track_pid "$browser"
  fail_details() { echo "--- Firefox:"; cat "$work/firefox-$language.log"; }
  /usr/bin/python3 "$here/twin_in_firefox.py" "$language" "$scene" || fail "reading the twin in Firefox ($language) failed"
  kill "$browser"
  wait "$browser" 2>/dev/null || true
done
echo "PASS: the twin read in Firefox through AT-SPI, in English and German"

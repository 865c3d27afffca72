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
# shellcheck source=../support/reader_session.sh
. "$(dirname "$0")/../support/reader_session.sh"
[ -n "$reader_python" ] || { echo "skipped: $reader_python_missing"; exit 77; }
export HOME=$work/home
mkdir -p "$HOME"

for language in en de; do
  QUARVEX_PAGE=$page QUARVEX_PAGE_QUERY="?lang=$language" "$here/../../scripts/web/firefox-page.sh" \
    >"$work/firefox-$language.log" 2>&1 &
  browser=$!
  track_pid "$browser"
  fail_details() { echo "--- Firefox:"; cat "$work/firefox-$language.log"; }
  "$reader_python" "$here/twin_in_firefox.py" "$language" "$scene" || fail "reading the twin in Firefox ($language) failed"
  kill "$browser"
  wait "$browser" 2>/dev/null || true
done
echo "PASS: the twin read in Firefox through AT-SPI, in English and German"

#!/usr/bin/env bash
# The web page as a blind visitor opens it: served on localhost from a page folder (build-web/page), in Firefox ESR
# with a fresh profile of its own and its accessibility on: what the Orca rig plays for the web, and the page the
# Firefox tests read:
#   QUARVEX_PAGE=build-web/page ORCA_FIRST=1 QUARVEX_WINDOW='^Quarvex — Mozilla Firefox$' \
#     bench/speech/orca_session.sh scripts/web/firefox-page.sh KEYS_FILE [OUTPUT_FOLDER]
# QUARVEX_PAGE_QUERY adds to the address (for example ?lang=de). Needs: firefox-esr, python3.
set -euo pipefail
page=$(realpath "${QUARVEX_PAGE:?set QUARVEX_PAGE to the page folder}")
work=$(mktemp -d)
server=''
browser=''
cleanup() {
  local pid
  for pid in $browser $server; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Ended by the rig: the browser and the server go too (a signal interrupts the wait below).
trap exit TERM INT

# Unbuffered: the line that names the port is written as the server starts, not when its buffer fills.
python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$page" >"$work/server.log" 2>&1 &
server=$!
port=
# However long a busy machine takes to start it, while it runs.
until [ -n "$port" ]; do
  kill -0 "$server" 2>/dev/null || { echo "firefox-page.sh: the page's server ended: $(cat "$work/server.log")" >&2; exit 1; }
  sleep 0.1
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
done

mkdir "$work/profile"
# A first start without questions, pages or updates of its own, and with the page's WebGL on the software renderer.
cat >"$work/profile/user.js" <<'PREFS'
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("browser.aboutwelcome.enabled", false);
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);
user_pref("app.update.auto", false);
user_pref("webgl.force-enabled", true);
PREFS
GNOME_ACCESSIBILITY=1 firefox-esr --new-instance --profile "$work/profile" \
  "http://127.0.0.1:$port/index.html${QUARVEX_PAGE_QUERY:-}" &
browser=$!
wait "$browser"

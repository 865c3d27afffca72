#!/usr/bin/env bash
# wine-run.sh --hold keeps a Wine prefix's server up between the programs that run in it, so that none starts while
# the server winds down, and lets it wind down once its input ends.
# Usage: held_prefix_under_wine.sh WINE_RUN
set -euo pipefail

wine_run=${1:?usage: $0 WINE_RUN}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# A prefix of its own, a copy of the build's, whose server no other test starts or stops.
build_prefix=$("$wine_run" --ready)
work=$(mktemp -d)
export QUARVEX_WINEPREFIX=$work/wine WINEPREFIX=$work/wine
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$build_prefix" "$WINEPREFIX"

coproc hold { "$wine_run" --hold; }
read -r -t 60 said <&"${hold[0]}" || fail "--hold said nothing within 60 s"
[ "${said%$'\r'}" = held ] || fail "--hold said '$said', not 'held'"
"$wine_run" cmd /c exit || fail "a program did not run in the held prefix"

# Left alone, the server is gone a second or two after its last program.
status=0
timeout 5 wineserver --wait || status=$?
[ "$status" -eq 124 ] || fail "the server wound down while the prefix was held (wineserver --wait ended with $status)"
echo "held: the server stayed up 5 s after the last program ended"

hold_input=${hold[1]}
exec {hold_input}>&-
timeout 60 wineserver --wait || fail "the server was still up 60 s after the hold ended"
echo "released: the server wound down"

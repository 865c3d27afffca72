#!/usr/bin/env bash
# Without a display ./run.sh stops at once, before it installs or builds anything, with one line naming xvfb-run;
# with one named, it goes on and the game decides: a live X server opens the window, while a display number
# nobody serves and one whose server was killed (its socket and lock file left behind) each make the game say so
# in one line and exit 1.
# Usage: require_display_under_xvfb.sh GAME   (exits 77 without Xvfb)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
game=${1:?usage: $0 GAME}
need_inside="Xvfb timeout"
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"
live=$DISPLAY

# Runs ./run.sh's check with the environment words given (after a bare display environment); sets status and err.
check_run_sh() {
  status=0
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
    bash -c '. "$1/scripts/common.sh" && quarvex_require_display' check "$root" 2>&1) || status=$?
}
# Starts the game for two seconds on X display $1; sets status (124: it was still running) and err.
run_game() {
  status=0
  err=$(env -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE QT_QPA_PLATFORM=xcb DISPLAY="$1" \
    timeout 2 "$game" 2>&1) || status=$?
}
# Fails unless the last run said, in one line and with exit 1, that no display could be opened for reason $2.
expect_refused() {
  [ "$status" -eq 1 ] || fail "$1: exit $status, not 1: $err"
  [[ "$err" == *"no display could be opened ($2); "*"xvfb-run -a"* ]] || fail "$1: unexpected message: $err"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "$1: more than one line: $err"
}

check_run_sh
expect_refused "./run.sh, nothing named" "DISPLAY is not set"
free=57
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
# ./run.sh's check, case by case: each names a display, and the game decides.
for named in "DISPLAY=$live" "DISPLAY=:$free" "WAYLAND_DISPLAY=wayland-9" "XDG_SESSION_TYPE=wayland" \
  "WAYLAND_SOCKET=250" "QT_QPA_PLATFORM=offscreen"; do
  check_run_sh "$named"
  [ "$status" -eq 0 ] || fail "./run.sh, $named: stopped (exit $status): $err"
done

run_game "$live"
[ "$status" -eq 124 ] || fail "the game on the live display $live exited $status: $err"
run_game ":$free"
expect_refused "the game on :$free" "no X server answers at :$free"

# A server killed outright leaves its socket and lock file; they are removed again below.
Xvfb ":$free" -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$free" ] && break; sleep 0.1; done
[ -S "/tmp/.X11-unix/X$free" ] || fail "Xvfb :$free did not start"
kill -9 "$server"
wait "$server" 2>/dev/null || true
trap 'rm -f "/tmp/.X11-unix/X$free" "/tmp/.X$free-lock"; xvfb_cleanup' EXIT
[ -S "/tmp/.X11-unix/X$free" ] || fail "the killed server left no socket"
run_game ":$free"
expect_refused "the game on :$free after its server was killed" "no X server answers at :$free"
echo "PASS"

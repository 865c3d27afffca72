#!/usr/bin/env bash
# The display check of ./run.sh (scripts/common.sh), before it installs or builds anything: a live X server
# passes; a display number nobody serves and one whose server was killed (its socket and lock file left behind)
# each stop it with one line naming xvfb-run and exit 1. A socket a Wayland compositor hands over passes without
# any display named; a descriptor that is no open socket does not.
# Usage: require_display_under_xvfb.sh   (exits 77 without xvfb-run)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
need_inside="Xvfb"
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

# What a refused check said; removed on exit (the trap below).
work_err=$(mktemp)

# Runs the check with DISPLAY=$1 in a shell of its own; sets status and err.
check_display() {
  status=0
  err=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$1" \
    bash -c '. "$1/scripts/common.sh" && quarvex_require_display' check "$root" 2>&1) || status=$?
}

# Fails unless the last check refused display $1 with the one line.
expect_refused() {
  [ "$status" -eq 1 ] || fail "DISPLAY=$1 passed the check (exit $status)"
  [[ "$err" == "quarvex: no display could be opened (no X server answers at $1); "*"xvfb-run -a"* ]] ||
    fail "DISPLAY=$1: unexpected message: $err"
  [ "$(wc -l <<<"$err")" -eq 1 ] || fail "DISPLAY=$1: more than one line: $err"
}

check_display "$DISPLAY"
[ "$status" -eq 0 ] || fail "the live display $DISPLAY was refused: $err"

free=57
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
check_display ":$free"
expect_refused ":$free"

# A server killed outright leaves its socket and lock file; they are removed again below.
Xvfb ":$free" -nolisten tcp >/dev/null 2>&1 &
server=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X$free" ] && break; sleep 0.1; done
[ -S "/tmp/.X11-unix/X$free" ] || fail "Xvfb :$free did not start"
kill -9 "$server"
wait "$server" 2>/dev/null || true
trap 'rm -f "/tmp/.X11-unix/X$free" "/tmp/.X$free-lock" "$work_err"; xvfb_cleanup' EXIT
check_display ":$free"
expect_refused ":$free"
# WAYLAND_SOCKET in a Wayland session, without DISPLAY: the descriptor of one end of a connected pair passes, a
# descriptor nothing holds is refused.
handed_over() {
  python3 - "$root" "$1" <<'PY'
import socket, subprocess, sys
root, which = sys.argv[1], sys.argv[2]
ours, theirs = socket.socketpair()
descriptor = ours.fileno() if which == "open" else 250
check = '. "$1/scripts/common.sh" && quarvex_require_display'
sys.exit(subprocess.run(["env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM",
                         "XDG_SESSION_TYPE=wayland", "WAYLAND_SOCKET=%d" % descriptor,
                         "bash", "-c", check, "check", root], pass_fds=(ours.fileno(),)).returncode)
PY
}
status=0
handed_over open 2>"$work_err" || status=$?
[ "$status" -eq 0 ] || fail "a handed-over Wayland socket was refused: $(cat "$work_err")"
status=0
handed_over closed 2>"$work_err" || status=$?
[ "$status" -eq 1 ] && grep -q 'WAYLAND_SOCKET 250 is not an open socket' "$work_err" ||
  fail "a closed WAYLAND_SOCKET passed or was refused wrongly (exit $status): $(cat "$work_err")"
echo "PASS"

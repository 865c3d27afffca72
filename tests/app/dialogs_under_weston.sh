#!/usr/bin/env bash
# The dialogs on Wayland, as a compositor sees them: in a headless weston, DialogParentsTest opens About and How to
# Play from the puzzle window and closes them; in the protocol it speaks, every toplevel after the puzzle window's
# own (xdg_toplevel.get_toplevel) is made its child (xdg_toplevel.set_parent naming the puzzle window's).
# Usage: dialogs_under_weston.sh DIALOG_PARENTS_TEST   (exits 77 without weston or Qt's Wayland plugin)
set -euo pipefail

test_program=${1:?usage: $0 DIALOG_PARENTS_TEST}
command -v weston >/dev/null 2>&1 || { echo "skipped: weston is not installed"; exit 77; }
qt_plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
[ -e "$qt_plugins/platforms/libqwayland-generic.so" ] ||
  { echo "skipped: Qt's Wayland platform plugin is not installed"; exit 77; }

work=$(mktemp -d)
weston_pid=
cleanup() {
  [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- weston:" >&2
  tail -n 20 "$work/weston.log" >&2 || true
  exit 1
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket=quarvex-test --idle-time=0 --log="$work/weston.log" &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/quarvex-test" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/quarvex-test" ] || fail "weston did not start"

# In the sanitize build, whole stacks: the leaks Qt's Wayland plugin leaves at exit are known by its functions
# (scripts/lsan.supp), which the fast unwinder does not reach.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
status=0
env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=quarvex-test WAYLAND_DEBUG=client \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quarvex-tests-use-no-session-bus \
  timeout 60 "$test_program" >"$work/test.log" 2>"$work/protocol.log" || status=$?
[ "$status" -eq 0 ] || { cat "$work/test.log" >&2; fail "DialogParentsTest failed on Wayland (exit $status)"; }

# Requests look like "... -> xdg_surface@21.get_toplevel(new id xdg_toplevel@22)" and
# "... -> xdg_toplevel@30.set_parent(xdg_toplevel@22)".
verdict=$(awk '
  / -> xdg_surface@[0-9]+\.get_toplevel\(/ {
    match($0, /new id xdg_toplevel@[0-9]+/); id = substr($0, RSTART + 7, RLENGTH - 7)
    if (first == "") first = id; else { toplevels++; pending[id] = 1 }
  }
  / -> xdg_toplevel@[0-9]+\.set_parent\(/ {
    match($0, /xdg_toplevel@[0-9]+\.set_parent/); child = substr($0, RSTART, RLENGTH - 11)
    match($0, /set_parent\(xdg_toplevel@[0-9]+\)/); parent = substr($0, RSTART + 11, RLENGTH - 12)
    if (parent == first && (child in pending)) { delete pending[child]; tied++ }
  }
  END { print toplevels + 0, tied + 0 }' "$work/protocol.log")
read -r dialogs tied <<<"$verdict"
echo "the puzzle window's toplevel came first; dialogs after it: $dialogs, made its children: $tied"
[ "$dialogs" -ge 2 ] || fail "fewer than two dialogs were shown as toplevels ($dialogs)"
[ "$tied" -eq "$dialogs" ] || fail "only $tied of $dialogs dialogs were given the puzzle window as their parent"
echo "PASS"

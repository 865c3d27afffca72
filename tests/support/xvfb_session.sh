# Shared by the tests that drive the real game in a virtual X server with a window manager.
# Usage, near the top of a test script:
#   skip_without="valgrind"        # optional: tools whose absence skips the test (xvfb-run always does)
#   need_inside="import convert"   # optional: tools the test uses besides openbox, xdotool and xprop
#   . "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"
# It re-runs the script under xvfb-run, starts openbox, and leaves $work (a temporary folder, removed at exit),
# fail, track_pid, wait_for_window, wait_for_no_window and wait_for_exit behind.

xvfb_skip=77

if [ "${QUARVEX_INSIDE_XVFB:-}" != 1 ]; then
  for tool in xvfb-run ${skip_without:-}; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "skipped: $tool is not installed"
      exit $xvfb_skip
    fi
  done
  export QUARVEX_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
fi

for tool in openbox xdotool xprop ${need_inside:-}; do
  command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is missing" >&2; exit 1; }
done

# The suite runs on the offscreen platform; these tests need the real X display.
export QT_QPA_PLATFORM=xcb
# Without a session bus libdbus tries to start one through X and leaks that attempt's buffer; there is none here.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quarvex-tests-use-no-session-bus

work=$(mktemp -d)
tracked_pids=()
xvfb_cleanup() {
  local pid
  for pid in "${tracked_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap xvfb_cleanup EXIT

# Prints the message and fails the test; a script may define fail_details to print more first.
fail() {
  echo "FAIL: $*" >&2
  if declare -F fail_details >/dev/null; then fail_details >&2; fi
  exit 1
}

# Kills process $1 when the test ends, if it still runs.
track_pid() {
  tracked_pids+=("$1")
}

# Prints the id of the visible window titled exactly $1, waiting up to $2 tenths of a second (default 100).
wait_for_window() {
  local id
  for _ in $(seq "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  fail "no window titled '$1' appeared"
}

# Waits up to $2 tenths of a second (default 100) until no visible window is titled exactly $1.
wait_for_no_window() {
  for _ in $(seq "${2:-100}"); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' did not close"
}

# Waits up to $2 tenths of a second for process $1, a child of this shell, to end and sets exit_status to its
# exit code; returns 1 if it still runs. Not for $(...): a subshell cannot wait for its parent's child.
wait_for_exit() {
  exit_status=0
  for _ in $(seq "$2"); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1" || exit_status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

openbox >/dev/null 2>&1 &
track_pid $!
# A window mapped before the window manager is up may never be managed: wait for it to announce itself.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

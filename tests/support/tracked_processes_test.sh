#!/usr/bin/env bash
# A test ends at its close only the processes it started that still run: not one whose pid another program took
# over once it had ended (pids come round quickly on a busy machine, and ending that program failed other tests).
# Usage: tracked_processes_test.sh
set -euo pipefail
# shellcheck source=tracked_processes.sh
. "$(dirname "$0")/tracked_processes.sh"

failures=0
check() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: $2, not $3" >&2
    failures=$((failures + 1))
  fi
}
runs() { kill -0 "$1" 2>/dev/null && echo running || echo ended; }

# Still running when the test ends: ended.
sleep 60 &
own=$!
track_pid "$own"
# Tracked, ended, and its pid handed to another program: the entry the test keeps names a process that started
# at another time than the one that now has the pid. (Waiting for a pid to come round would take minutes.)
sleep 60 &
stranger=$!
tracked_processes+=("$stranger:$(($(process_start "$stranger") - 1))")
# A process that SIGTERM does not end (as a window manager stuck in its own handler of it), tracked with the signal
# that does: ended by that, where it would have kept the clean-up waiting and then done its work.
# (It ignores SIGTERM from its start: a disposition set to ignore is inherited.)
outlived=$(mktemp -u)
trap '' TERM
(
  sleep 5
  : >"$outlived"
) >/dev/null 2>&1 &
stubborn=$!
trap - TERM
track_pid "$stubborn" KILL
# Ended before the test tracked it: nothing to end.
true &
gone=$!
wait "$gone"
track_pid "$gone"

end_tracked_processes
check "a tracked process still running" "$(runs "$own")" ended
check "another program on a tracked process's pid" "$(runs "$stranger")" running
check "a tracked process that ignores SIGTERM" "$([ -e "$outlived" ] && echo "ended by itself" || echo "ended")" ended
rm -f "$outlived"
kill "$stranger"
[ "$failures" -eq 0 ] || exit 1
echo "PASS: only the tracked processes that still run are ended"

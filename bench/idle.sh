#!/usr/bin/env bash
# CPU time and wake-ups of the game over 10 s, each beside the minimal Qt Widgets program over the same seconds:
# the puzzle window idle beside the minimal window idle, then the About window animating beside the minimal
# window drawing one line every 50 ms (quarvex_minimal_app --lines). Runs under one Xvfb without a window manager.
# Usage: bench/idle.sh [BUILD_DIR [SECONDS]]   (default build/ and 10 s; BUILD_DIR needs QUARVEX_BUILD_BENCH=ON)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
game=$build/quarvex
minimal=$build/bench/quarvex_minimal_app
for program in "$game" "$minimal"; do
  [ -x "$program" ] || { echo "idle.sh: $program not found; build $build with QUARVEX_BUILD_BENCH=ON" >&2; exit 2; }
done

# One private 24-bit X server for the whole run, without a window manager.
# shellcheck source=../tests/support/private_xvfb.sh
. "$root/tests/support/private_xvfb.sh"
x_server=$(mktemp -d)
start_private_xvfb "$x_server" 1280x1024x24
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$x_server"' EXIT
export QT_QPA_PLATFORM=xcb LANG=${LANG:-C.UTF-8}

# Nanoseconds on the CPU, summed over the process's threads (first field of each thread's schedstat).
cpu_ns() {
  cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f\n", sum }'
}

# Times any thread of the process was switched in: every wake-up counts, voluntary or not.
wakeups() {
  cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches:/ { sum += $2 } END { print sum }'
}

# Measures the process for $seconds after a 2 s settling time; prints CPU ms, % of one core and wake-ups.
measure() {
  local pid=$1 label=$2 cpu0 cpu1 wake0 wake1
  sleep 2
  cpu0=$(cpu_ns "$pid") wake0=$(wakeups "$pid")
  sleep "$seconds"
  cpu1=$(cpu_ns "$pid") wake1=$(wakeups "$pid")
  awk -v label="$label" -v ns=$((cpu1 - cpu0)) -v wake=$((wake1 - wake0)) -v s="$seconds" \
    'BEGIN { printf "%-32s %9.2f %9.3f %9d\n", label, ns / 1e6, ns / 1e7 / s, wake }'
}

"$minimal" & minimal_pid=$!
"$game" & game_pid=$!
trap 'kill "$game_pid" "$minimal_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$x_server"' EXIT
game_window=$(xdotool search --all --sync --onlyvisible --pid "$game_pid" --name '^Quarvex$' | head -n 1)
xdotool search --all --sync --onlyvisible --pid "$minimal_pid" --name '^Minimal$' >/dev/null

printf '%-32s %9s %9s %9s\n' "over ${seconds} s" "CPU ms" "% core" "wake-ups"
# Both idle windows side by side, over the same seconds.
measure "$minimal_pid" "minimal Qt program, idle" & minimal_job=$!
measure "$game_pid" "puzzle window, idle"
wait "$minimal_job"

kill "$minimal_pid"
"$minimal" --lines & minimal_pid=$!
xdotool search --all --sync --onlyvisible --pid "$minimal_pid" --name '^Minimal$' >/dev/null

# Help > About Quarvex... through the keyboard, as a player would. Keys go through XTEST, not to the window:
# events sent to a window (xdotool key --window) leave the key auto-repeating behind the modal window.
xdotool windowfocus --sync "$game_window"
xdotool key alt+h
sleep 0.5
xdotool key a
about_window=$(xdotool search --all --sync --onlyvisible --pid "$game_pid" --name '^About Quarvex$' | head -n 1)
before=$(mktemp --suffix=.png) after=$(mktemp --suffix=.png)
trap 'kill "$game_pid" "$minimal_pid" "$xvfb_pid" 2>/dev/null || true; rm -rf "$x_server" "$before" "$after"' EXIT
import -window "$about_window" "$before"
measure "$minimal_pid" "minimal Qt program, a line/50 ms" & minimal_job=$!
measure "$game_pid" "About window, animating"
wait "$minimal_job"
import -window "$about_window" "$after"
# The animation must really have run: the picture changed over the measured seconds.
changed=$(compare -metric AE "$before" "$after" null: 2>&1 || true)
echo "About window pixels changed while measured: $changed"

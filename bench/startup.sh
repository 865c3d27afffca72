#!/usr/bin/env bash
# Start-up time and memory of the game against the minimal Qt Widgets program, measured side by side, in
# alternating order, under one Xvfb without a window manager. Prints each run, the medians and the ratios.
# Usage: bench/startup.sh [BUILD_DIR [RUNS [--accessibility]]]   (default build/ and 15 runs; BUILD_DIR needs
# QUARVEX_BUILD_BENCH=ON, which ./test.sh's build/ has)
# Plain, there is no session bus, so no program joins an accessibility bus. With --accessibility both programs run
# with a private session bus, the accessibility bus up and a listener registered for the events a screen reader
# asks for, and both join the bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON, which the game sets for itself anyway).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-15}
accessibility=${3:-}
probe=$build/bench/quarvex_startup_probe
# Other programs to compare (bench/startup_wine.sh: the Windows builds under Wine) name a command each.
game=${QUARVEX_BENCH_GAME:-$build/quarvex}
minimal=${QUARVEX_BENCH_MINIMAL:-$build/bench/quarvex_minimal_app}
for program in "$probe" "$game" "$minimal"; do
  [ -x "$program" ] || { echo "startup.sh: $program not found; build $build with QUARVEX_BUILD_BENCH=ON" >&2; exit 2; }
done

export QT_QPA_PLATFORM=xcb LANG=${LANG:-C.UTF-8}

results=$(mktemp)
x_server=$(mktemp -d)
helpers=()
runtime=
stop_helpers() {
  local pid
  for pid in "${helpers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$results" "$x_server" $runtime
}
trap stop_helpers EXIT

# One private 24-bit X server for the whole run; the probe needs a TrueColor screen and no window manager.
# shellcheck source=../tests/support/private_xvfb.sh
. "$root/tests/support/private_xvfb.sh"
start_private_xvfb "$x_server" 1280x1024x24
helpers+=("$xvfb_pid")

if [ "$accessibility" = --accessibility ]; then
  # Settings from their defaults and sockets in a folder of the run's own: nothing lands in the user's home.
  runtime=$(mktemp -d)
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GSETTINGS_BACKEND=memory XDG_RUNTIME_DIR=$runtime
  bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
  helpers+=("${bus##*$'\n'}")
  # The listener starts the accessibility bus and stays registered, as a screen reader does.
  /usr/bin/python3 -c '
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
listener = Atspi.EventListener.new(lambda event: None)
for kind in ("focus:", "window:", "object:state-changed", "object:property-change", "object:children-changed",
             "object:text-changed"):
    listener.register(kind)
Atspi.event_main()' &
  helpers+=("$!")
  sleep 2
  echo "with a session bus, the accessibility bus and a registered listener"
fi

# One warm-up each fills the page cache and the font cache; then the order alternates every run.
"$probe" "$game" >/dev/null
"$probe" "$minimal" >/dev/null
echo "run  program  viewable_ms  painted_ms  rss_kB  pss_kB"
for ((run = 1; run <= runs; run++)); do
  if ((run % 2)); then order=(game minimal); else order=(minimal game); fi
  for name in "${order[@]}"; do
    if [ "$name" = game ]; then program=$game; else program=$minimal; fi
    line=$("$probe" "$program")
    echo "$name $line" >>"$results"
    printf '%3d  %-7s  %s\n' "$run" "$name" "$line"
  done
done

# Medians per program and column, then game / minimal.
awk '
  function median(values, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && values[j - 1] > values[j]; j--) { t = values[j]; values[j] = values[j - 1]; values[j - 1] = t }
    return n % 2 ? values[(n + 1) / 2] : (values[n / 2] + values[n / 2 + 1]) / 2
  }
  { n[$1]++; for (c = 2; c <= 5; c++) v[$1, c, n[$1]] = $c }
  END {
    split("viewable_ms painted_ms rss_kB pss_kB", label)
    printf "\nmedian of %d runs      game    minimal   ratio\n", n["game"]
    for (c = 2; c <= 5; c++) {
      for (p = 1; p <= 2; p++) {
        name = p == 1 ? "game" : "minimal"
        delete column
        for (i = 1; i <= n[name]; i++) column[i] = v[name, c, i]
        m[p] = median(column, n[name])
      }
      printf "%-16s %10.1f %10.1f %7.2f\n", label[c - 1], m[1], m[2], m[1] / m[2]
    }
  }' "$results"

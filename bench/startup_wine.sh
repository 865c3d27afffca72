#!/usr/bin/env bash
# Start-up time and memory of the Windows game against the minimal Qt Widgets program of the same Windows build,
# both run under the same Wine, side by side as bench/startup.sh measures the Linux game (which it runs, with the
# same probe and the same medians and ratios).
# Usage: bench/startup_wine.sh [HOST_BUILD [WINDOWS_BUILD [RUNS]]]   (default build/, build-windows/, 15 runs;
# HOST_BUILD has the probe, as ./test.sh leaves it; WINDOWS_BUILD is ./test.sh --windows's)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
host=$(cd "${1:-$root/build}" && pwd)
windows=$(cd "${2:-$root/build-windows}" && pwd)
runs=${3:-15}
qt=$(sed -n 's/^QUARVEX_QT_WINDOWS_PREFIX:PATH=//p' "$windows/CMakeCache.txt")
[ -d "$qt" ] || { echo "startup_wine.sh: $windows is no Windows build" >&2; exit 2; }
launchers=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$launchers"' EXIT

# Both programs find Qt the same way; a Wine prefix of the run's own, its server kept running between starts so
# that neither pays for starting Wine.
cp -a "$("$root/scripts/windows/wine-run.sh" --ready)" "$launchers/wine"
export QUARVEX_WINEPREFIX=$launchers/wine WINEPREFIX=$launchers/wine
for program in game:quarvex.exe minimal:quarvex_minimal_app.exe; do
  # startup.sh asks Qt for X11; the Windows programs use Windows' own platform.
  printf '#!/bin/sh\nunset QT_QPA_PLATFORM\nexec %q --qt %q %q "$@"\n' "$root/scripts/windows/wine-run.sh" "$qt" \
    "$windows/${program#*:}" \
    >"$launchers/${program%%:*}"
  chmod +x "$launchers/${program%%:*}"
done
wineserver -p >/dev/null 2>&1
echo "under $(WINEDEBUG=-all wine --version)"
QUARVEX_BENCH_GAME=$launchers/game QUARVEX_BENCH_MINIMAL=$launchers/minimal "$root/bench/startup.sh" "$host" "$runs"

#!/usr/bin/env bash
# Runs a Windows program under Wine as the build and the tests need it: in a private Wine prefix, with Wine's own
# chatter off, (with --qt PREFIX) the Windows Qt's DLLs and the mingw runtime on Wine's search path, and the
# environment's QT_* settings passed on, which Wine otherwise keeps from the program.
# Usage: scripts/windows/wine-run.sh [--qt PREFIX] PROGRAM.exe [ARGUMENT]...
#        scripts/windows/wine-run.sh --ready    (makes the prefix if need be and prints its path)
#        scripts/windows/wine-run.sh --hold     (makes the prefix if need be, prints "held" once a program of its own
#                                                runs in it, and keeps that program running until standard input ends)
#   QUARVEX_WINEPREFIX  the Wine prefix (default ~/.cache/quarvex/wine, made on first use)
set -euo pipefail

# Without --qt the program finds only what lies beside it, as on a Windows without Qt.
search_path=()
if [ "${1:-}" = --qt ]; then
  search_path+=("$2/bin")
  # libstdc++, libgcc_s and libwinpthread of the posix compiler.
  for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    search_path+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$runtime")")")
  done
  # Qt on Windows sends its messages, and Qt Test its log, to the debugger unless told to write them out.
  export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}
  shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--qt PREFIX] PROGRAM.exe [ARGUMENT]... | --ready" >&2; exit 2; }

export WINEPREFIX=${QUARVEX_WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/quarvex/wine}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installers at the prefix's first start: the game needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [ ${#search_path[@]} -gt 0 ]; then
  export WINEPATH
  WINEPATH=$(IFS=';'; echo "${search_path[*]}")${WINEPATH:+;$WINEPATH}
fi
# Wine hands a variable named WINEQT_X to the program as QT_X.
while IFS='=' read -r name _; do
  case "$name" in QT_*) export "WINE$name=${!name}" ;; esac
done < <(env)
if [ ! -f "$WINEPREFIX/.quarvex-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  # One caller makes the prefix while the others wait: parallel tests would race to make it.
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.quarvex-ready" ]; then
      wineboot --init >/dev/null 2>&1
      wineserver --wait
      touch "$WINEPREFIX/.quarvex-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
if [ "$1" = --ready ]; then
  echo "$WINEPREFIX"
  exit 0
fi
# The prefix's server winds down once its last program has ended, writing the registry before it lets go of its
# socket: a program that starts in that time loses the server ("wine client error", "cannot connect"). A build and
# its suite start and end hundreds of short programs in turns, so they hold one program running throughout.
if [ "$1" = --hold ]; then
  exec wine cmd /c "echo held& set /p held="
fi
exec wine "$@"

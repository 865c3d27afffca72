# shellcheck shell=bash
# Shared by run.sh and test.sh (sourced, not run). Sets QUARVEX_ROOT and the helpers below.

# shellcheck disable=SC2034 # for the scripts that source this file
QUARVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Qt wants a UTF-8 locale and warns without one; a bare system often sets none.
if [ -z "${LC_ALL:-}${LC_CTYPE:-}${LANG:-}" ]; then
  export LANG=C.UTF-8
fi

# Prints how many jobs to run at once: QUARVEX_JOBS, else the number of processors.
quarvex_jobs() {
  if [ -n "${QUARVEX_JOBS:-}" ]; then
    echo "$QUARVEX_JOBS"
  else
    nproc 2>/dev/null || getconf _NPROCESSORS_ONLN 2>/dev/null || sysctl -n hw.ncpu 2>/dev/null || echo 2
  fi
}

# Stops with one clear line, before anything is installed or built, when no display is named at all (X11 and
# Wayland systems only). Whether a named display answers is the game's to find out: it asks the displays Qt will
# try before Qt's platform plugin would abort, and says so in the same words (app/DisplayCheck.cpp).
quarvex_require_display() {
  case "$(uname -s)" in
    Darwin | MINGW* | MSYS* | CYGWIN*) return 0 ;;
  esac
  [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${WAYLAND_SOCKET:-}${QT_QPA_PLATFORM:-}" ] || return 0
  [ "${XDG_SESSION_TYPE:-}" != wayland ] || return 0
  echo "quarvex: no display could be opened (DISPLAY is not set); to play without one, run it in a virtual X" \
    "server: xvfb-run -a $0 (Debian package xvfb)" >&2
  exit 1
}

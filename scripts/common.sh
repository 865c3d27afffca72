# Shared by run.sh and test.sh (sourced, not run). Sets QUARVEX_ROOT and the helpers below.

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

# Exits with one clear line when the game would have no display to open (X11 or Wayland systems only).
quarvex_require_display() {
  case "$(uname -s)" in
    Darwin | MINGW* | MSYS* | CYGWIN*) return 0 ;;
  esac
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "quarvex: no display to open (DISPLAY and WAYLAND_DISPLAY are unset); run it in a virtual X server with: xvfb-run -a $0 (Debian package xvfb)" >&2
    exit 1
  fi
}

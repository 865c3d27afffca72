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

# Returns whether the X server of display $1 is there to answer: its socket is open (a Unix socket, or a TCP port
# for host:N) and, for a local display, the process that holds its lock file still runs, so a socket left behind by
# a server that died does not count. The game itself connects to the server before it opens its window.
quarvex_x_server_answers() {
  local host=${1%:*} number=${1##*:}
  number=${number%%.*}
  case "$number" in '' | *[!0-9]*) return 1 ;; esac
  if [ -n "$host" ] && [ "$host" != unix ]; then
    timeout 2 bash -c "exec 3<>/dev/tcp/$host/$((6000 + number))" 2>/dev/null
    return
  fi
  [ -S "/tmp/.X11-unix/X$number" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null || return 1
  local lock="/tmp/.X$number-lock" pid
  [ -f "$lock" ] || return 0
  pid=$(tr -dc 0-9 <"$lock")
  [ -n "$pid" ] && [ -d "/proc/$pid" ]
}

# Exits with one clear line when no display answers (X11 and Wayland systems only; QT_QPA_PLATFORM names some other
# platform, which the game opens or reports itself).
quarvex_require_display() {
  case "$(uname -s)" in
    Darwin | MINGW* | MSYS* | CYGWIN*) return 0 ;;
  esac
  [ -z "${QT_QPA_PLATFORM:-}" ] || return 0
  local unanswered=() socket
  if [ -n "${WAYLAND_SOCKET:-}" ] && { [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = wayland ]; }; then
    # A connected socket a compositor handed over; libwayland takes it before WAYLAND_DISPLAY.
    case "$WAYLAND_SOCKET" in
      *[!0-9]*) ;;
      *) [ -S "/dev/fd/$WAYLAND_SOCKET" ] && return 0 ;;
    esac
    unanswered+=("WAYLAND_SOCKET $WAYLAND_SOCKET is not an open socket")
  elif [ -n "${WAYLAND_DISPLAY:-}" ] || [ "${XDG_SESSION_TYPE:-}" = wayland ]; then
    socket=${WAYLAND_DISPLAY:-wayland-0}
    [ "${socket#/}" != "$socket" ] || socket=${XDG_RUNTIME_DIR:-/nonexistent}/$socket
    [ -S "$socket" ] && return 0
    unanswered+=("no Wayland compositor at $socket")
  fi
  if [ -z "${DISPLAY:-}" ]; then
    unanswered+=("DISPLAY is not set")
  elif quarvex_x_server_answers "$DISPLAY"; then
    return 0
  else
    unanswered+=("no X server answers at $DISPLAY")
  fi
  local joined
  joined=$(printf '%s; ' "${unanswered[@]}")
  echo "quarvex: no display could be opened (${joined%; }); to play without one, run it in a virtual X server:" \
    "xvfb-run -a $0 (Debian package xvfb)" >&2
  exit 1
}

# shellcheck shell=bash disable=SC2034 # what it leaves behind is for the test that sourced it
# For the tests that read a real program through AT-SPI as a screen reader does; sourced after xvfb_session.sh.
# A D-Bus session bus of the test's own, in place of the address that leads nowhere: the accessibility bus is
# started on it by D-Bus activation when a reader first asks for it, as on a desktop. The desktop's settings come
# from their defaults, so accessibility counts as off (as on a desktop where no reader ran yet) and nothing is
# written to the user's settings. Leaves reader_python behind: the system's Python with the AT-SPI bindings, which
# Debian's python3-gi and gir1.2-atspi-2.0 serve, or nothing where there is none (the test says what that means).

: "${work:?source xvfb_session.sh first}"

reader_python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2>/dev/null; then
    reader_python=$candidate
    break
  fi
done
reader_python_missing="no Python with the AT-SPI bindings (Debian: python3-gi, gir1.2-atspi-2.0)"

unset AT_SPI_BUS_ADDRESS
export GSETTINGS_BACKEND=memory XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
reader_bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${reader_bus%%$'\n'*}
track_pid "${reader_bus##*$'\n'}"

# shellcheck shell=bash
# Sourced by the tests and benchmarks that run programs under an X server of their own: starts Xvfb on a display
# it picks itself (-displayfd, so two runs side by side never race for a number), which never resets (-noreset: a
# server resets when its last client leaves and turns away whoever connects meanwhile, so an xprop that looked for
# the window manager before that had connected made the window manager fail at start on a busy machine). No
# authorization: the server listens on this machine's sockets alone. Exports DISPLAY; the caller ends $xvfb_pid.
# Usage: start_private_xvfb FOLDER GEOMETRY [XVFB_OPTION...]
#   (FOLDER: where the display's number and the server's log are written; GEOMETRY e.g. 1280x1024x24)
start_private_xvfb() {
  local display_file=$1/display display_fd
  exec {display_fd}>"$display_file"
  Xvfb -displayfd "$display_fd" -noreset -screen 0 "$2" "${@:3}" -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  until [ -s "$display_file" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb ended before it was up: $(cat "$1/xvfb.log")" >&2; return 1; }
    sleep 0.1
  done
  DISPLAY=:$(head -n 1 "$display_file")
  export DISPLAY
}

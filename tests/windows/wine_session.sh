# shellcheck shell=bash
# Shared by the tests that run the Windows game under Wine on the virtual X server of xvfb_session.sh.
# Usage, after sourcing xvfb_session.sh:  . "$(dirname "$0")/wine_session.sh" WINE_RUN
# Gives the test a Wine prefix of its own (a copy of the build's, so parallel tests do not share a Wine desktop)
# and leaves behind: wine_prefix, on_windows (runs a program under Wine), windows_launcher (writes a script that
# starts a game, for start_game), wait_for_wine and windows_fonts.

wine_run=${1:?usage: . wine_session.sh WINE_RUN}
# xvfb_session.sh chose Qt's xcb platform and a session bus for the Linux game; the Windows game has its own.
unset QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
wine_prefix="${work:?xvfb_session.sh is sourced first}/wine"
cp -a "$("$wine_run" --ready)" "$wine_prefix"
export QUARVEX_WINEPREFIX="$wine_prefix"
wine_cleanup() {
  WINEPREFIX="$wine_prefix" wineserver -k 2>/dev/null || true
  xvfb_cleanup
}
trap wine_cleanup EXIT

# Runs the Windows program $1 with the arguments after it under the test's Wine.
on_windows() {
  "$wine_run" "$@"
}

# Writes to $2 a script that starts the Windows game $1 (with the arguments after $2) under the test's Wine.
windows_launcher() {
  local game=$1 launcher=$2
  shift 2
  printf '#!/bin/sh\nexec %q %q' "$wine_run" "$game" >"$launcher"
  [ $# -eq 0 ] || printf ' %q' "$@" >>"$launcher"
  printf ' "$@"\n' >>"$launcher"
  chmod +x "$launcher"
}

# Waits until every program of the test's Wine has ended (an NSIS uninstaller hands over to a copy of itself).
wait_for_wine() {
  WINEPREFIX="$wine_prefix" timeout "${1:-60}" wineserver --wait
}

# Gives the test's Windows the fonts of $1: "wine", Wine's own fonts (Debian's fonts-wine, whose MS Sans Serif is a
# bitmap font, as Windows' is) in the Windows folder of fonts, where Windows keeps them (Debian's Wine does not
# read them from where the package puts them); "none", only the Linux fonts Wine finds through fontconfig.
windows_fonts() {
  local own=/usr/share/wine/fonts
  case "$1" in
    wine)
      [ -f "$own/sserife.fon" ] || fail "Wine's own fonts are not in $own (Debian's fonts-wine)"
      cp "$own"/* "$wine_prefix/drive_c/windows/Fonts/"
      ;;
    none) ;;
    *) fail "no such fonts: '$1' (wine or none)" ;;
  esac
}

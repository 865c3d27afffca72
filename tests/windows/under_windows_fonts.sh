#!/usr/bin/env bash
# Runs a Windows program of the build under Wine on Qt's windows platform, on a virtual X server, so that it meets
# the fonts through Windows' own font interface: FONTS "wine" or "none" (windows_fonts in wine_session.sh). DPI is
# the screen's logical resolution (96 is 100 %).
# Usage: under_windows_fonts.sh FONTS DPI WINE_RUN QT_PREFIX PROGRAM.exe [ARGUMENT]...   (exits 77 without Xvfb)
set -euo pipefail

usage="usage: $0 wine|none DPI WINE_RUN QT_PREFIX PROGRAM.exe [ARGUMENT]..."
fonts=${1:?$usage}
dpi=${2:?$usage}
wine_run=${3:?$usage}
qt_prefix=${4:?$usage}
program=${5:?$usage}
shift 5
here=$(dirname "$0")
# shellcheck source=../support/xvfb_session.sh
. "$here/../support/xvfb_session.sh" "$0" "$fonts" "$dpi" "$wine_run" "$qt_prefix" "$program" "$@"
# shellcheck source=wine_session.sh
. "$here/wine_session.sh" "$wine_run"

windows_fonts "$fonts"
on_windows reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
echo "fonts: $fonts, $dpi DPI"
QT_QPA_PLATFORM=windows on_windows --qt "$qt_prefix" "$program" "$@"

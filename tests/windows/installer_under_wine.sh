#!/usr/bin/env bash
# The NSIS installer under Wine: its file properties name the product, its version and its publisher; for one user
# and then for all, a silent install puts the game where the mode says,
# with a Start menu entry and an entry among the installed programs carrying the version and publisher; the
# installed game starts and ends with 0; the silent uninstall then leaves no file and no registry key behind.
# Usage: installer_under_wine.sh INSTALLER.EXE WINE_RUN VERSION PUBLISHER   (exits 77 without Xvfb)
set -euo pipefail

installer=${1:?usage: $0 INSTALLER.EXE WINE_RUN VERSION PUBLISHER}
wine_run=${2:?usage: $0 INSTALLER.EXE WINE_RUN VERSION PUBLISHER}
version=${3:?usage: $0 INSTALLER.EXE WINE_RUN VERSION PUBLISHER}
publisher=${4:?usage: $0 INSTALLER.EXE WINE_RUN VERSION PUBLISHER}
here=$(dirname "$0")
# shellcheck source=../support/xvfb_session.sh
. "$here/../support/xvfb_session.sh" "$0" "$@"
# shellcheck source=wine_session.sh
. "$here/wine_session.sh" "$wine_run"

uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvex'

# The file properties Explorer shows for the installer, from its version resource.
properties=$(x86_64-w64-mingw32-windres -i "$installer" -O rc)
for property in "ProductName|Quarvex" "ProductVersion|$version" "FileVersion|$version" "CompanyName|$publisher"; do
  grep -qF "VALUE \"${property%%|*}\", \"${property#*|}\"" <<<"$properties" ||
    fail "the installer's file properties do not give ${property%%|*} '${property#*|}'"
done
echo "the installer's file properties: Quarvex $version by $publisher"

# Lists every file and folder of the Wine drive, leaving out the temporary folders and Wine's own caches.
drive_listing() {
  (cd "$wine_prefix/drive_c" && find . | grep -v -E '/(Temp|temp|INetCache|Recent)(/|$)' | LC_ALL=C sort)
}

# Prints the value $3 of registry key $2 under root $1 (HKCU or HKLM), or nothing.
registry_value() {
  on_windows reg query "$1\\$2" /v "$3" 2>/dev/null | tr -d '\r' | awk -v name="$3" '$1 == name { $1 = ""; $2 = ""; sub(/^  */, ""); print }'
}

# Installs in mode $1 (CurrentUser or AllUsers) with registry root $2, expecting the game in Windows folder $3.
install_and_uninstall() {
  local mode=$1 root=$2 folder=$3 unix_folder
  drive_listing >"$work/before.txt"
  on_windows "$installer" /S "/$mode"
  wait_for_wine
  unix_folder=$(on_windows winepath -u "$folder" 2>/dev/null | tr -d '\r')
  [ -f "$unix_folder/quarvex.exe" ] || fail "$mode: no quarvex.exe in $folder"
  [ "$(registry_value "$root" "$uninstall_key" DisplayVersion)" = "$version" ] ||
    fail "$mode: the installed programs' entry has version '$(registry_value "$root" "$uninstall_key" DisplayVersion)'"
  [ "$(registry_value "$root" "$uninstall_key" Publisher)" = "$publisher" ] || fail "$mode: no publisher $publisher"
  [ "$(registry_value "$root" "$uninstall_key" DisplayIcon)" = "$folder\\quarvex.exe,0" ] ||
    fail "$mode: the entry's icon is not the game's"
  [ -n "$(find "$wine_prefix/drive_c" -path '*Start Menu/Programs/Quarvex.lnk')" ] || fail "$mode: no Start menu entry"
  echo "$mode: installed into $folder with its Start menu and installed-programs entries"

  windows_launcher "$folder\\quarvex.exe" "$work/installed-quarvex"
  start_game "$work/installed-quarvex"
  xdotool key --clearmodifiers alt+f
  sleep 0.5
  xdotool key --clearmodifiers x
  wait_for_exit "$game_pid" 150 || fail "$mode: the installed game did not end on File > Exit"
  [ "$exit_status" -eq 0 ] || fail "$mode: the installed game ended with $exit_status"
  echo "$mode: the installed game started and ended with 0"

  on_windows "$folder\\Uninstall.exe" /S "/$mode"
  wait_for_wine
  [ -z "$(registry_value "$root" "$uninstall_key" DisplayName)" ] || fail "$mode: the installed programs' entry is left"
  drive_listing >"$work/after.txt"
  diff "$work/before.txt" "$work/after.txt" >"$work/left.txt" || fail "$mode: the uninstall left files: $(cat "$work/left.txt")"
  echo "$mode: the uninstall left nothing behind"
}

install_and_uninstall CurrentUser HKCU "$(on_windows cmd /c echo %LOCALAPPDATA% | tr -d '\r')\\Programs\\Quarvex"
install_and_uninstall AllUsers HKLM 'C:\Program Files\Quarvex'
echo "PASS: the installer installed and the uninstaller removed the game, for one user and for all"

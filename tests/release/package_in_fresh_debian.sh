#!/usr/bin/env bash
# The Debian package as a new player gets it: builds the .deb with BUILD_DIR's package target, makes a minimal Debian 12 root
# with debootstrap, installs the package there with nothing but its own dependencies, and checks in that root:
# --version without a display; one line and exit 1 when the display does not answer; --help in German under a
# German locale, Qt's own lines included; the game started by its
# desktop entry in a virtual X server, its About captions whole in the fonts the package brought; and, by
# piuparts, that the package installs, removes and purges cleanly, leaving nothing behind.
# Usage: tests/release/package_in_fresh_debian.sh BUILD_DIR   (as root; .ci/run runs it after ./test.sh)
# The root comes from tests/release/fresh_debian_root.sh (debootstrap's, kept between runs; the Debian mirror
# is the one of this system's apt sources, QUARVEX_DEBIAN_MIRROR names another).
# QUARVEX_PACKAGE_SHOTS=DIR keeps the About window's screenshot there.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_root=$(cd "$here/../.." && pwd)
build=$(cd "${1:?usage: $0 BUILD_DIR}" && pwd)
# shellcheck source=fresh_debian_root.sh
. "$here/fresh_debian_root.sh"
start_work quarvex-fresh-debian
"$source_root/scripts/install-packages.sh" test package-check

step "building the package"
cmake --build "$build" --target package >"$work/package.log" 2>&1 ||
  { tail -n 40 "$work/package.log"; fail "the package target failed"; }
deb=$(sed -n 's/^-- The Debian package: //p' "$work/package.log")
[ -f "$deb" ] || { tail -n 40 "$work/package.log"; fail "the package target named no .deb"; }

step "making a fresh Debian 12 root"
fresh_root "$target" || fail "no fresh root"
mount_root "$target"
# The virtual X server's socket, so the game in the root reaches it (the folder as an X server makes it).
[ -d /tmp/.X11-unix ] || install -d -m 1777 /tmp/.X11-unix
mkdir -p "$target/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$target/tmp/.X11-unix"

step "installing the package with its own dependencies only"
cp "$deb" "$target/tmp/quarvex.deb"
in_root apt-get update -q >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get update failed"; }
in_root DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends /tmp/quarvex.deb \
  >>"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "the package did not install"; }
rm "$target/tmp/quarvex.deb"
echo "installed: $(in_root dpkg-query -W -f='${Package} ${Version}' quarvex)," \
  "with $(grep -c '^Setting up' "$work/apt.log") packages set up"

step "the command line without a display"
version=$(in_root /usr/games/quarvex --version) || fail "--version exited $?"
[[ "$version" =~ ^Quarvex\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
echo "--version: $version"
free=57
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done
status=0
message=$(in_root DISPLAY=":$free" /usr/games/quarvex 2>&1) || status=$?
[ "$status" -eq 1 ] || fail "DISPLAY=:$free: exit $status, not 1: $message"
[ "$(wc -l <<<"$message")" -eq 1 ] && [[ "$message" == *"xvfb-run"* ]] || fail "DISPLAY=:$free printed: $message"
echo "DISPLAY=:$free: exit 1: $message"
# Under a German locale the help is German; every line of it is the game's own, so Qt's translations (for the
# message boxes' buttons) are looked for where the package's dependency puts them.
help=$(in_root LANG=de_DE.UTF-8 /usr/games/quarvex --help) || fail "--help exited $?"
[[ "$help" == *"Diese Hilfe anzeigen und beenden."* && "$help" == *"Aufruf:"* ]] || fail "German --help printed: $help"
[ -s "$target/usr/share/qt6/translations/qtbase_de.qm" ] || fail "Qt's German translation did not come with the package"
echo "--help under LANG=de_DE.UTF-8: German; Qt's translations installed"

step "the game from its desktop entry, in a virtual X server"
entry=$target/usr/share/applications/org.quarvex.quarvex.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/games/quarvex ] || fail "the desktop entry runs '$exec_line'"
launcher=$work/game-in-root
cat >"$launcher" <<LAUNCHER
#!/bin/sh
# Starts the desktop entry's command in the root, on this virtual X server.
cp "\$XAUTHORITY" "$target/tmp/xauthority"
exec chroot "$target" /usr/bin/env -i PATH=/usr/bin:/bin:/usr/games HOME=/root LANG=C.UTF-8 \\
  DISPLAY="\$DISPLAY" XAUTHORITY=/tmp/xauthority $exec_line
LAUNCHER
chmod +x "$launcher"
shot=
if [ -n "${QUARVEX_PACKAGE_SHOTS:-}" ]; then
  mkdir -p "$QUARVEX_PACKAGE_SHOTS"
  shot=$QUARVEX_PACKAGE_SHOTS/about-in-fresh-debian.png
fi
"$here/about_captions_under_xvfb.sh" "$launcher" $shot || fail "the About captions are not whole"

step "piuparts: installed, removed and purged in another fresh root, nothing left behind"
# Debian's own check of a package's life cycle, on a copy of the same minbase root: it fails on any file the
# package leaves or any it changes that it does not own.
fresh_root "$work/piuparts-root" || fail "no fresh root for piuparts"
cp /etc/resolv.conf "$work/piuparts-root/etc/resolv.conf"
piuparts --existing-chroot="$work/piuparts-root" --distribution=bookworm --keep-sources-list --no-upgrade-test \
  --tmpdir="$work" "$deb" >"$work/piuparts.log" 2>&1 || { tail -n 40 "$work/piuparts.log"; fail "piuparts failed"; }
grep -E "PASS: " "$work/piuparts.log" | sed 's/^[0-9ms.]* INFO: //'

echo "PASS: the package on a fresh Debian 12 in $(($(date +%s) - start)) s"

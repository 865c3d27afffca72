#!/usr/bin/env bash
# Starts the real game under a virtual X server in several system locales and opens Help > About: its title
# shows the language the game chose from LANGUAGE, LC_ALL, LC_MESSAGES and LANG; an English or C locale keeps
# "About Quarvex".
# Usage: language_under_xvfb.sh QUARVEX_EXECUTABLE   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX_EXECUTABLE}
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

# Prints the UTF-8 title of the active window (xdotool's search reads the Latin-1 one, which "Über" is not).
active_title() {
  xprop -id "$(xdotool getactivewindow 2>/dev/null)" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}

# Waits up to 5 s until the active window is titled $1.
wait_for_active_title() {
  for _ in $(seq 50); do
    [ "$(active_title)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Starts the game with the environment settings $1 (words), opens About through the Help menu's access key $2
# and expects the title $3.
expect_about_title() {
  local settings=$1 help_key=$2 title=$3 window
  # shellcheck disable=SC2086 # the settings are separate words
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG $settings "$game" >"$work/game.log" 2>&1 &
  local pid=$!
  track_pid "$pid"
  window=$(wait_for_window Quarvex) || { cat "$work/game.log" >&2; exit 1; }
  # The menu opens on its first item, How to Play; the last one, a step up from there, is About.
  open_menu "$window" "$help_key"
  xdotool key --clearmodifiers Up Return
  wait_for_active_title "$title" || fail "$settings: About is titled '$(active_title)', not '$title'"
  xdotool key --clearmodifiers Escape
  wait_for_active_title Quarvex || fail "$settings: the About window did not close"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$settings: $title"
}

expect_about_title "LANG=C" h "About Quarvex"
expect_about_title "LANG=en_GB.UTF-8" h "About Quarvex"
expect_about_title "LANG=de_DE.UTF-8" h "Über Quarvex"
expect_about_title "LANG=de_AT.UTF-8" h "Über Quarvex"
expect_about_title "LANG=de_DE.UTF-8 LANGUAGE=fr:de" a "À propos de Quarvex"
expect_about_title "LANG=de_DE.UTF-8 LANGUAGE=en:de" h "About Quarvex"
expect_about_title "LANG=en_US.UTF-8 LC_MESSAGES=es_ES.UTF-8" u "Acerca de Quarvex"
expect_about_title "LANG=pt_BR.UTF-8 LC_ALL=C LANGUAGE=pt_BR" h "About Quarvex"
expect_about_title "LANG=pt_BR.UTF-8" u "Sobre o Quarvex"
echo "PASS: the game speaks the language its locale asks for, and English under an English or C locale"

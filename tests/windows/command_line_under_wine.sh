#!/usr/bin/env bash
# The Windows game's command line under Wine: --help and --version reach the output they were redirected to, speak
# of Windows things only, and in German under a German locale; a wrong argument is refused with status 2; with no
# output to write to (started from Explorer), the help comes in a message box and the game still ends with 0.
# Usage: command_line_under_wine.sh QUARVEX.EXE WINE_RUN VERSION   (exits 77 without Xvfb)
set -euo pipefail

game=${1:?usage: $0 QUARVEX.EXE WINE_RUN VERSION}
wine_run=${2:?usage: $0 QUARVEX.EXE WINE_RUN VERSION}
version=${3:?usage: $0 QUARVEX.EXE WINE_RUN VERSION}
here=$(dirname "$0")
# shellcheck source=../support/xvfb_session.sh
. "$here/../support/xvfb_session.sh" "$0" "$@"
# shellcheck source=wine_session.sh
. "$here/wine_session.sh" "$wine_run"

# Runs the game with the arguments given; leaves its output in $work/out, its errors in $work/err, its status in
# status.
run() {
  status=0
  on_windows "$game" "$@" >"$work/out" 2>"$work/err" || status=$?
}

run --help
[ "$status" -eq 0 ] || fail "--help ended with $status"
grep -q "Qt's own options, such as -platform and -style, are accepted as well." "$work/out" ||
  fail "--help did not print the Windows help: $(cat "$work/out")"
if grep -E 'xvfb-run|quarvex\(6\)|-display' "$work/out"; then fail "the Windows help names Linux things"; fi
echo "--help printed the Windows help"

run --version
[ "$status" -eq 0 ] && [ "$(tr -d '\r' <"$work/out")" = "Quarvex $version" ] ||
  fail "--version printed '$(cat "$work/out")' with status $status, not 'Quarvex $version' with 0"
echo "--version printed Quarvex $version"

run --no-such-option
[ "$status" -eq 2 ] && grep -q "no-such-option" "$work/err" ||
  fail "a wrong option gave status $status and '$(cat "$work/err")'"
echo "a wrong option was refused with 2"

LANG=de_DE.UTF-8 run --help
grep -q "Optionen" "$work/out" || fail "--help under a German locale is not German: $(cat "$work/out")"
echo "--help speaks German under a German locale"

# No standard output and no console: the help in a message box, which Return closes.
on_windows "$game" --help >&- 2>&- &
box_pid=$!
track_pid "$box_pid"
box=$(wait_for_window Quarvex 150)
import -window "$box" "$work/help-box.png"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
wait_for_exit "$box_pid" 100 || fail "the help box did not close on Return"
[ "$exit_status" -eq 0 ] || fail "the help box ended the game with $exit_status"
echo "PASS: the command line under Wine answered where it should"

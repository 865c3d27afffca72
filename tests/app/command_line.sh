#!/usr/bin/env bash
# The real program's command line and its start without a display, none needed for either: --help and --version
# print and exit 0, a wrong command line exits 2, a display that does not answer gives one line naming xvfb-run
# and exit 1 (not Qt's abort), and Qt's -platform option still chooses the platform. Under another locale the
# same texts come in its language, every line of them the game's own.
# Usage: command_line.sh QUARVEX_EXECUTABLE
set -euo pipefail

app=${1:?usage: $0 QUARVEX_EXECUTABLE}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Runs the game with no display variables and the rest of the arguments, stopping it after $seconds (default 10);
# sets status, out and err.
run_bare() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
    LANG="${lang:-C.UTF-8}" XDG_RUNTIME_DIR="$work" \
    timeout "${seconds:-10}" "$app" "$@" >"$work/out" 2>"$work/err" || status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
}

# Whether text $1 matches the extended regular expression $2 as a whole ('^$': nothing at all).
matches() {
  if [ "$2" = '^$' ]; then [ -z "$1" ]; else printf '%s' "$1" | grep -Ezq -- "$2"; fi
}

# check NAME EXPECTED_STATUS STDOUT_PATTERN STDERR_PATTERN: the last run exited so, and each stream matches.
check() {
  local name=$1 expected=$2 out_pattern=$3 err_pattern=$4
  if [ "$status" -ne "$expected" ] || ! matches "$out" "$out_pattern" || ! matches "$err" "$err_pattern"; then
    echo "FAIL: $name: exit $status (expected $expected)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

run_bare --version
check "--version" 0 '^Quarvex [0-9]+\.[0-9]+\.[0-9]+$' '^$'
run_bare -v
check "-v" 0 '^Quarvex [0-9]+\.[0-9]+\.[0-9]+$' '^$'
run_bare --help
# Started by its full path, the usage line still names the command.
check "--help" 0 '^Usage: quarvex \[options\]'$'\n''.*-h, --help.*-v, --version' '^$'
run_bare --bogus
check "unknown option" 2 '^$' \
  "^quarvex: unknown option '--bogus'[[:space:]]Try 'quarvex --help' for more information\.$"
run_bare saved.game
check "an argument" 2 '^$' "unexpected argument 'saved.game'"

# No server on this display: the number is free when no socket and no lock file names it. From 157 up, apart from
# the numbers the run.sh check test starts its own server on (57 up): run side by side, the two would pick the same
# free number, and this check would meet that server.
number=157
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
run_bare
check "nothing set" 1 '^$' '^quarvex: no display could be opened \(DISPLAY is not set\); .*xvfb-run -a quarvex$'
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 DISPLAY=":$number" \
  timeout 10 "$app" >"$work/out" 2>"$work/err" || status=$?
out=$(cat "$work/out") err=$(cat "$work/err")
check "DISPLAY=:$number" 1 '^$' \
  "^quarvex: no display could be opened \\(no X server answers at :$number\\); .*xvfb-run -a quarvex$"
run_bare -display ":$number"
check "-display :$number" 1 '^$' "no X server answers at :$number"

# The same texts in the locale's language, Qt's own among them.
lang=de_DE.UTF-8 run_bare --help
check "--help, German" 0 '^Aufruf: quarvex \[Optionen\].*Die Schichten eines 4×4×4-Farbwürfels drehen.*Diese Hilfe anzeigen und beenden' '^$'
lang=fr_FR.UTF-8 run_bare --bogus
check "unknown option, French" 2 '^$' '^quarvex.: option inconnue «.--bogus.».Essayez «.quarvex --help.» pour en savoir plus\.$'
lang=ru_RU.UTF-8 run_bare
check "nothing set, Russian" 1 '^$' '^quarvex: не удалось открыть ни один дисплей \(переменная DISPLAY не задана\); .*xvfb-run -a quarvex$'

# Qt's own option, read by Qt: the game runs on the offscreen platform until it is stopped.
seconds=2 run_bare -platform offscreen
check "-platform offscreen" 124 '^$' '^$'

[ "$failures" -eq 0 ] || exit 1
echo "PASS"

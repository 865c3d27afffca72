#!/usr/bin/env bash
# Plays the real game with the real Orca and prints what Orca said, when, and for how long.
# Usage: bench/speech/orca_session.sh QUARVEX_EXECUTABLE KEYS_FILE [OUTPUT_FOLDER]
# (ORCA_FIRST=1 starts Orca before the game, as on a desktop where it already runs; QUARVEX_WINDOW is the title of
# the window to play, '^Quarvex$' by default: the web page in a browser is played through scripts/web/firefox-page.sh.)
# KEYS_FILE holds one step a line: "key KEYS..." (xdotool key names, pressed in turn), "wait SECONDS", or
# "# comment" (printed as a heading). In a virtual X server (-displayfd) with openbox and a private session bus,
# the game starts, then Orca (Debian orca) with speech-dispatcher's generic module calling say.sh: each utterance
# is rendered with espeak-ng at the rate Orca's default gives (speech-dispatcher rate 2, which its own espeak-ng
# module makes 175 words a minute) and waited out, so speech is cut as it would be aloud.
# Needs: xvfb, openbox, xdotool, dbus-daemon, at-spi2-core, orca, speech-dispatcher, espeak-ng, sox, and root for
# the process namespace Orca runs in (unshare, util-linux).
set -euo pipefail
game=$(realpath "${1:?usage: $0 QUARVEX_EXECUTABLE KEYS_FILE [OUTPUT_FOLDER]}")
keys=$(realpath "${2:?usage: $0 QUARVEX_EXECUTABLE KEYS_FILE [OUTPUT_FOLDER]}")
here=$(cd "$(dirname "$0")" && pwd)
out=${3:-$(mktemp -d)}
window_name=${QUARVEX_WINDOW:-^Quarvex\$}
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # speech-dispatcher, which Orca started, leaves with the session bus; give it a moment.
  sleep 1
  rm -rf "$work" 2>/dev/null || true
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY
openbox >"$out/openbox.log" 2>&1 &
pids+=($!)

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export GSETTINGS_BACKEND=memory LANG=${LANG:-C.UTF-8} QT_QPA_PLATFORM=xcb
unset AT_SPI_BUS_ADDRESS
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
speech_log=$out/speech.tsv
: >"$speech_log"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "logspeak" "sd_generic" "logspeak.conf"
DefaultModule logspeak
# say.sh makes no sound; the module only needs an audio output that opens.
AudioOutputMethod "alsa"
AudioALSADevice "null"
LanguageDefaultModule "en" "logspeak"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/logspeak.conf" <<CONF
GenericExecuteSynth "$here/say.sh \'$speech_log\' \$RATE \'\$DATA\'"
GenericRateAdd 170
GenericRateMultiply 279
GenericRateForceInteger 1
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
GenericDefaultCharset "utf-8"
AddVoice "en" "MALE1" "en"
CONF

bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
pids+=("${bus##*$'\n'}")

start_game() {
  "$game" >"$out/game.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 300); do xdotool search --onlyvisible --name "$window_name" >/dev/null 2>&1 && break; sleep 0.1; done
}
start_orca() {
  # In a process namespace of its own: "orca --replace" kills every Orca of the user, and a plain "orca" refuses
  # to start beside one, whatever display it speaks for; so rigs that run side by side would end each other's.
  # Orca and the speech-dispatcher it starts end with the namespace.
  unshare --pid --fork --mount-proc --kill-child \
    orca --replace --debug-file="$out/orca-debug.log" >"$out/orca.log" 2>&1 &
  pids+=($!)
  # Orca is up once it has said its first words.
  for _ in $(seq 300); do [ -s "$speech_log" ] && break; sleep 0.1; done
  sleep 3
}
if [ "${ORCA_FIRST:-}" = 1 ]; then
  start_orca
  start_game
else
  start_game
  start_orca
fi
window=$(xdotool search --onlyvisible --name "$window_name" | head -n 1)
xdotool windowactivate --sync "$window" || true
sleep 8

# A chord pressed as a hand presses it, the modifier held around the key: with a screen reader's key listener in
# between, keys sent all at once can reach the game apart (Alt alone, then the letter).
press() {
  local modifier key=${1##*+}
  if [ "$key" = "$1" ]; then
    xdotool key "$key"
    return
  fi
  modifier=${1%+*}
  xdotool keydown "$modifier"
  sleep 0.1
  xdotool key "$key"
  sleep 0.1
  xdotool keyup "$modifier"
}

start=$(date +%s.%N)
: >"$out/steps.tsv"
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    '' ) ;;
    '#'*) printf '%s\t%s\n' "$(date +%s.%N)" "$line" >>"$out/steps.tsv" ;;
    wait\ *) sleep "${line#wait }" ;;
    key\ *)
      printf '%s\t%s\n' "$(date +%s.%N)" "$line" >>"$out/steps.tsv"
      for k in ${line#key }; do press "$k"; sleep 0.3; done ;;
  esac
done <"$keys"
sleep 2
python3 "$here/merge_log.py" "$out/steps.tsv" "$speech_log" "$start"
echo "logs in $out"

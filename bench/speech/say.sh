#!/usr/bin/env bash
# Speech-dispatcher's generic module calls this for every utterance: it logs the text with the time it started,
# renders it with espeak-ng at the rate given and waits as long as the audio lasts, so speech that comes later
# waits behind it and speech that is stopped is cut where it would be cut aloud.
# Usage: say.sh LOGFILE RATE TEXT
set -u
log=$1 rate=$2 text=$3
wav=$(mktemp --suffix=.wav)
trap 'rm -f "$wav"' EXIT
espeak-ng -s "$rate" -w "$wav" -- "$text" 2>/dev/null
seconds=$(soxi -D "$wav" 2>/dev/null || echo 0)
printf '%s\t%s\t%s\n' "$(date +%s.%N)" "$seconds" "$text" >>"$log"
sleep "$seconds"

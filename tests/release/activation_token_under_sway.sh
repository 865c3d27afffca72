#!/usr/bin/env bash
# On Wayland a launcher hands the game an activation token in XDG_ACTIVATION_TOKEN, and the compositor ends the
# launch (its busy cursor or bouncing icon) when the game activates its window with that token (xdg-activation-v1).
# Under a headless sway, which offers the protocol (weston does not), the game must do so exactly once, for the
# window of its own app id, once that window has shown; the game's side of the protocol is read from its
# WAYLAND_DEBUG log.
# Usage: activation_token_under_sway.sh GAME   (exits 77 without sway; as root it runs sway and the game as nobody,
# since sway refuses to run as root)
set -euo pipefail

game=${1:?usage: $0 GAME}
app_id=org.quarvex.quarvex
command -v sway >/dev/null 2>&1 || { echo "skipped: sway is not installed"; exit 77; }
as_user=()
[ "$(id -u)" -ne 0 ] || as_user=(runuser -u nobody --)

# shellcheck source=../support/tracked_processes.sh
. "$(dirname "$0")/../support/tracked_processes.sh"
work=$(mktemp -d)
cleanup() {
  end_tracked_processes
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ ${#as_user[@]} -eq 0 ] || chown nobody "$work"
chmod 700 "$work"
: >"$work/sway.conf"
wayland=(env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8)

"${as_user[@]}" "${wayland[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
track_pid "$sway_pid"
# Each wait below lasts until what it waits for has happened, or the process it waits on has ended, or a deadline
# well inside CTest's limit has passed, however slowly a loaded machine runs them; then it says what was missing.
deadline=$((SECONDS + 45))
socket=
until [ -n "$socket" ] || ! kill -0 "$sway_pid" 2>/dev/null || [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.1
  socket=$(find "$work" -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n 1)
done
[ -n "$socket" ] || { cat "$work/sway.log" >&2; fail "sway made no Wayland socket"; }

token=quarvex-launch-$$
"${as_user[@]}" "${wayland[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  XDG_ACTIVATION_TOKEN="$token" "$game" >"$work/game.log" 2>&1 &
game_pid=$!
track_pid "$game_pid"

# What the game's log shows of each step from connecting to activating, read off its side of the protocol: the
# surface of the toplevel with the game's app id, whether it had shown (a buffer attached and committed) by the
# first activation, and that activation's token and surface. Prints "ok", or the first step that is missing or
# wrong.
verdict() {
  awk -v token="$token" -v app_id="$app_id" '
    /wl_display@1\.get_registry\(/ { connected = 1 }
    /wl_registry@[0-9]+\.global\(/ { globals = 1 }
    /wl_registry@[0-9]+\.global\([0-9]+, "xdg_activation_v1"/ { offered = 1 }
    match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), f, /[@,)]/); xdg_of[f[2] + 0] = f[4] + 0
    }
    match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), f, /[@.)]/); surface_of_toplevel[f[4] + 0] = xdg_of[f[2] + 0]
    }
    match($0, /xdg_toplevel@[0-9]+\.set_app_id\("[^"]*"\)/) {
      s = substr($0, RSTART, RLENGTH); split(s, f, /[@.]/)
      if (index(s, "\"" app_id "\"")) game_surface = surface_of_toplevel[f[2] + 0]
    }
    match($0, /wl_surface@[0-9]+\.attach\(wl_buffer/) {
      split(substr($0, RSTART, RLENGTH), f, /[@.]/); attached[f[2] + 0] = 1
    }
    match($0, /wl_surface@[0-9]+\.commit\(\)/) {
      split(substr($0, RSTART, RLENGTH), f, /[@.]/); if (attached[f[2] + 0]) shown[f[2] + 0] = 1
    }
    match($0, /xdg_activation_v1@[0-9]+\.activate\("[^"]*", wl_surface@[0-9]+\)/) {
      s = substr($0, RSTART, RLENGTH); split(s, f, /"/); split(f[3], g, /@|\)/)
      activations++
      if (activations > 1) next
      if (f[2] != token) wrong = "activated with token " f[2] ", not " token
      else if (g[2] + 0 != game_surface) wrong = "activated surface " g[2] ", not the game window " game_surface
      else if (!shown[game_surface]) wrong = "activated its window before it had shown"
    }
    END {
      if (!connected) print "the game never connected to sway"
      else if (!globals) print "sway announced no globals to the game"
      else if (!offered) print "sway offered no xdg_activation_v1"
      else if (game_surface == "") print "the game made no window with app id " app_id
      else if (!shown[game_surface]) print "the game window never showed"
      else if (!activations) print "the game never activated its window"
      else if (wrong != "") print wrong
      else if (activations != 1) print activations " activations, not one"
      else print "ok"
    }' "$work/game.log"
}

until grep -q 'xdg_activation_v1@[0-9]*\.activate(' "$work/game.log" || ! kill -0 "$game_pid" 2>/dev/null ||
  [ "$SECONDS" -ge "$deadline" ]; do
  sleep 0.1
done
sleep 0.5 # a second activation would come at once
kill -0 "$game_pid" 2>/dev/null || echo "the game ended before the check" >&2
verdict=$(verdict)
[ "$verdict" = ok ] || { tail -n 40 "$work/game.log" >&2; fail "$verdict"; }
echo "PASS: the game activated its window ($app_id) with the launcher's token once, after it had shown"

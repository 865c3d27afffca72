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

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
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
pids+=($!)
for _ in $(seq 100); do
  socket=$(find "$work" -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n 1)
  [ -z "$socket" ] || break
  sleep 0.1
done
[ -n "$socket" ] || { cat "$work/sway.log" >&2; fail "sway made no Wayland socket"; }

token=quarvex-launch-$$
"${as_user[@]}" "${wayland[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  XDG_ACTIVATION_TOKEN="$token" "$game" >"$work/game.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  grep -q 'xdg_activation_v1@[0-9]*\.activate(' "$work/game.log" && break
  sleep 0.1
done
sleep 0.5 # a second activation would come at once

grep -q '"xdg_activation_v1"' "$work/game.log" || fail "sway offered no xdg_activation_v1"
# The surface of the toplevel with the game's app id, the requests on it up to the first activation, and whether
# it had shown (a buffer attached and committed) by then.
verdict=$(awk -v token="$token" -v app_id="$app_id" '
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
    if (f[2] != token) { print "activated with token " f[2] ", not " token; exit }
    if (g[2] + 0 != game_surface) { print "activated surface " g[2] ", not the game window " game_surface; exit }
    if (!shown[game_surface]) { print "activated its window before it had shown"; exit }
  }
  END {
    if (game_surface == "") print "no window with app id " app_id
    else if (activations != 1) print activations + 0 " activations, not one"
    else print "ok"
  }' "$work/game.log")
[ "$verdict" = ok ] || { tail -n 40 "$work/game.log" >&2; fail "$verdict"; }
echo "PASS: the game activated its window ($app_id) with the launcher's token once, after it had shown"

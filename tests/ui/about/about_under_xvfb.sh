#!/usr/bin/env bash
# Drives the real program in a virtual X server with a window manager: File > 5 Random Rotations, Help > About
# opens "About Quarvex" transient for the puzzle window, centred by its frame and carrying the game's icon, lines
# build up on the background behind the panels, Alt+C clears them, Esc closes the window and the puzzle window is
# active again with only "5 Random Rotations" checked.
# Usage: about_under_xvfb.sh QUARVEX_EXECUTABLE [SCREENSHOT.png]   (exits 77 without Xvfb)
set -euo pipefail

app=${1:?usage: $0 QUARVEX_EXECUTABLE [SCREENSHOT.png]}
screenshot=${2:-}
need_inside="import convert"
# shellcheck source=../../support/xvfb_session.sh
. "$(dirname "$0")/../../support/xvfb_session.sh" "$0" "$@"
# shellcheck source=../../support/about_lines.sh
. "$(dirname "$0")/../../support/about_lines.sh"

# Counts the pixels of picture $1, cropped to geometry $2, that have exactly colour $3.
count_colour() {
  convert "$1" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Counts the pixels of picture $1 on the title panel's face in line colours that the panel itself never shows.
count_lines_on_title_panel() {
  local total=0 colour
  for colour in 'rgb(0,255,0)' 'rgb(0,255,255)' 'rgb(255,0,255)' 'rgb(255,255,0)' 'rgb(128,128,128)'; do
    total=$((total + $(count_colour "$1" 325x45+18+26 "$colour")))
  done
  echo "$total"
}

"$app" 2>"$work/app.log" &
app_pid=$!
track_pid "$app_pid"

main=$(wait_for_window Quarvex)
open_menu "$main" f
xdotool key 5

open_menu "$main" h
xdotool key a
about=$(wait_for_window 'About Quarvex')
check_transient_for "$about" "$main" "the About window"
size=$(xdotool getwindowgeometry "$about" | sed -n 's/ *Geometry: //p')
[ "$size" = 369x329 ] || fail "About window is $size, not 369x329"
check_frame_centred "$about" "the About window"

# The window manager gets the same cube icon for both windows, at each size the program offers it.
icon_of() { xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //'; }
about_icon=$(icon_of "$about")
icon_sizes=$(echo "$about_icon" | tr -d ' ' | awk -F, '{ i = 1; while (i < NF) { s = s " " $i "x" $(i + 1); i += 2 + $i * $(i + 1) } print s }')
echo "About window icon sizes:$icon_sizes"
[[ " $icon_sizes " == *" 32x32 "* ]] || fail "the About window has no 32 x 32 icon (it has:$icon_sizes)"
[ "$about_icon" = "$(icon_of "$main")" ] || fail "the About window's icon is not the puzzle window's"

sleep 0.5
import -window "$about" "$work/early.png"
sleep 3
import -window "$about" "$work/late.png"
[ -z "$screenshot" ] || cp "$work/late.png" "$screenshot"
early=$(count_line_pixels "$work/early.png")
late=$(count_line_pixels "$work/late.png")
echo "line pixels on the background: $early after 0.5 s, $late after 3.5 s"
[ "$late" -gt 200 ] && [ "$late" -gt "$early" ] || fail "lines do not build up ($early, then $late)"
on_panel=$(count_lines_on_title_panel "$work/late.png")
[ "$on_panel" -eq 0 ] || fail "$on_panel line pixels show on the title panel"

# Until the background is cleared lines only add up, so line pixels of the picture before the key that are
# background again are the clear's; new lines cover few of them. The game may get to the key late on a loaded
# machine (the sanitizer build on two cores), so this looks again for up to 5 s.
import -window "$about" "$work/before-clear.png"
line_mask "$work/before-clear.png" "$work/before-clear.mask.png"
before_clear=$(count_white "$work/before-clear.mask.png")
xdotool key alt+c
gone=0
for _ in $(seq 50); do
  sleep 0.1
  import -window "$about" "$work/cleared.png"
  line_mask "$work/cleared.png" "$work/cleared.mask.png"
  kept=$(convert "$work/before-clear.mask.png" "$work/cleared.mask.png" -compose multiply -composite \
    -format '%[fx:int(mean*w*h+0.5)]' info:)
  gone=$((before_clear - kept))
  [ "$gone" -le $((before_clear / 2)) ] || break
done
echo "line pixels before Alt+C: $before_clear, of which gone after it: $gone"
[ "$gone" -gt $((before_clear / 2)) ] || fail "Alt+C did not clear ($gone of $before_clear line pixels gone)"

xdotool key Escape
wait_for_no_window 'About Quarvex'
sleep 0.5
active=$(xdotool getactivewindow)
[ "$active" = "$main" ] || fail "the puzzle window is not active again (active: $(xdotool getwindowname "$active"))"

# The File menu's marks: one box, ticked, the one of "5 Random Rotations" (which one it is the offscreen tests
# tell); the other counts show nothing beside them.
before=$(xdotool search --onlyvisible --class quarvex | sort)
open_menu "$main" f
menu=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --class quarvex | sort) | head -n 1)
[ -n "$menu" ] || fail "the File menu did not open"
import -window "$menu" "$work/menu.png"
# Box borders are rows of at least ten border-grey pixels in the indicator column; between a top and a bottom
# border, a tick is dark pixels.
ticked=$(convert "$work/menu.png" -crop 25x+0+0 +repage txt:- | awk '
  NR > 1 {
    split($1, at, /[,:]/); y = at[2]; colour = $3
    if (colour == "#BCBCBC") border[y]++
    if (substr(colour, 2, 2) < "40" && substr(colour, 4, 2) < "40") ink[y]++
    if (y > last) last = y
  }
  END {
    box = 0; inside = 0
    for (y = 0; y <= last; y++) {
      if (border[y] >= 10) {
        if (inside) { if (dark > 0) ticks = ticks " " box; inside = 0 }
        else { box++; inside = 1; dark = 0 }
      } else if (inside) dark += ink[y]
    }
    print box ":" ticks
  }')
echo "File menu check boxes: ${ticked%%:*}, ticked: ${ticked#*:}"
[ "$ticked" = "1: 1" ] || fail "expected one box, ticked, beside \"5 Random Rotations\" alone, got '$ticked'"
xdotool key Escape

open_menu "$main" f
xdotool key x
wait_for_exit "$app_pid" 50 || fail "E&xit did not end the program"
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "PASS"

#!/usr/bin/env bash
# Opens the About window of the real program in a virtual X server and checks that each panel's caption is
# whole: the ink of its text keeps clear of the panel's edges on every side, where a caption cut by its panel
# runs into them. Run with the fonts a player has (the package's, or FONTCONFIG_FILE naming others).
# Usage: about_captions_under_xvfb.sh PROGRAM [SCREENSHOT.png]   (exits 77 without Xvfb)
set -euo pipefail

app=${1:?usage: $0 PROGRAM [SCREENSHOT.png]}
screenshot=${2:-}
need_inside="import convert"
# shellcheck source=../support/xvfb_session.sh
. "$(dirname "$0")/../support/xvfb_session.sh" "$0" "$@"

"$app" 2>"$work/app.log" &
track_pid $!
fail_details() { cat "$work/app.log"; }

main=$(wait_for_window Quarvex)
open_menu "$main" h
xdotool key a
about=$(wait_for_window 'About Quarvex')
sleep 0.5
import -window "$about" "$work/about.png"
[ -z "$screenshot" ] || cp "$work/about.png" "$screenshot"

# Each panel's face inside its one-pixel bevel, in pixels (the panels' twips / 15): name, width, height, left, top.
faces=(
  "title 327 47 17 25"
  "credit 199 39 81 105"
  "version 135 31 113 177"
  "contact 367 31 1 297"
)
cut=()
for face in "${faces[@]}"; do
  read -r name width height left top <<<"$face"
  # The bounding box of everything that is not the face's own colour, as WxH+X+Y within the face.
  ink=$(convert "$work/about.png" -crop "${width}x${height}+${left}+${top}" +repage -format '%@' info:)
  IFS='x+' read -r ink_width ink_height ink_left ink_top <<<"$ink"
  right=$((width - ink_left - ink_width))
  bottom=$((height - ink_top - ink_height))
  echo "$name: text ${ink_width}x${ink_height} px, clear of the edges by" \
    "$ink_left left, $right right, $ink_top top, $bottom bottom"
  if [ "$ink_width" -lt 10 ]; then
    cut+=("$name (no text found)")
  elif [ "$ink_left" -lt 1 ] || [ "$right" -lt 1 ] || [ "$ink_top" -lt 1 ] || [ "$bottom" -lt 1 ]; then
    cut+=("$name")
  fi
done
[ ${#cut[@]} -eq 0 ] || fail "captions cut by their panels: ${cut[*]}"
echo "PASS"

# shellcheck shell=bash
# Shared by the tests that watch the About window's lines in screenshots of the real program (sourced): line_mask,
# count_white and count_line_pixels. They need ImageMagick's convert.

# Writes to $2 a mask of picture $1: white where a pixel is neither the background grey nor under a control of
# the About window, black elsewhere.
line_mask() {
  local bg='rgb(192,192,192)'
  # The panels, shadow bars and buttons, in pixels (their twips / 15).
  convert "$1" -fill "$bg" \
    -draw 'rectangle 16,24 344,72' -draw 'rectangle 80,104 280,144' -draw 'rectangle 112,176 248,208' \
    -draw 'rectangle 0,296 368,328' \
    -draw 'rectangle 32,72 344,80' -draw 'rectangle 344,40 352,80' -draw 'rectangle 96,144 280,152' \
    -draw 'rectangle 280,120 288,152' -draw 'rectangle 128,208 248,216' -draw 'rectangle 248,192 256,216' \
    -draw 'rectangle 96,248 176,272' -draw 'rectangle 184,248 264,272' \
    -fill black -opaque "$bg" -fill white +opaque black "$2"
}

# Counts the white pixels of mask $1.
count_white() {
  convert "$1" -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Counts the line pixels of picture $1.
count_line_pixels() {
  line_mask "$1" "$1.mask.png"
  count_white "$1.mask.png"
}

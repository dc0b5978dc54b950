#!/usr/bin/env bash
# On a display scaled by two (QT_SCALE_FACTOR=2), every guide shows as solid
# lines two device pixels wide with no blended pixels at their sides: the
# overlay's pixels are enlarged, never smoothed.
source "$(dirname "$0")/lib.sh"

start_x 3840x2160
export QT_SCALE_FACTOR=2
start_program

# Device pixels: twice the places of lib.sh's 1920x1080 screen.
left=$((2 * L)); top=$((2 * T))
find_control_window 2

# The colours inside the overlay's area, one "RRGGBB count" a line.
colours() {
  convert "$WORK/shot.png" -crop "648x400+$left+$top" +repage -format %c histogram:info:- |
    sed -n 's/^ *\([0-9]*\):.*#\([0-9A-F]\{6\}\).*/\2 \1/p'
}
red_pixels() { colours | awk '$1 == "FF0000" {print $2}'; }

screenshot
# The left golden line, 123 pixels in: two device columns, nothing beside.
x=$((left + 246))
expect_pixel "$x" $((top + 200)) FF0000 "the golden line's first device column"
expect_pixel $((x + 1)) $((top + 200)) FF0000 "the golden line's second device column"
expect_pixel $((x - 1)) $((top + 200)) 808080 "left of the golden line"
expect_pixel $((x + 2)) $((top + 200)) 808080 "right of the golden line"
before=$(red_pixels)

# Diagonals and spirals too: slanted and curved lines are enlarged alike.
# The first diagonal and the first spiral pass through these points.
xdotool mousemove $((cx + 2 * (27 + 14))) "$strip" click 1
xdotool mousemove $((cx + 2 * (54 + 14))) "$strip" click 1
xdotool mousemove 10 10
screenshot
expect_pixel $((2 * (L + 227))) $((2 * (T + 53))) FF0000 "the first diagonal"
expect_pixel $((2 * (L + 103))) $((2 * (T + 73))) FF0000 "the first spiral"
[ "$(red_pixels)" -gt "$before" ] || fail "no diagonal or spiral appeared"
band=$(pixel $((left + 300)) $((top + 20)))
others=$(colours | awk -v band="$band" '$1 != "FF0000" && $1 != "808080" && $1 != band')
[ -z "$others" ] || fail "blended pixels in the overlay: $(echo $others | head -c 200)"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "scaled display: ok"

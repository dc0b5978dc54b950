#!/usr/bin/env bash
# A border typed far beyond the screen stops where the overlay reaches twice
# the desktop's larger side, 3840 pixels here, with the grid as it was; the
# width typed next applies exactly around the same grid.
source "$(dirname "$0")/lib.sh"

start_app
bare=808080

# The overlay's size as the X server holds it: under a compositing manager
# its window's bounding shape is the overlay's rectangle.
overlay_size() { overlay_shapes && echo "${bounding#1 }"; }

overlay_is() { [ "$(overlay_size)" = "$1" ]; }

open_border_dialog
xdotool type --window "$dialog" --delay 150 "20000"
# The border stops at (3840 - 324) / 2 = 1758: the 324 x 200 grid inside.
eventually overlay_is 3840x3716+0+0 || fail "no 3840x3716 overlay after typing 20000: $(overlay_size)"

xdotool key --window "$dialog" ctrl+a
xdotool type --window "$dialog" --delay 150 "10"
eventually overlay_is 344x220+0+0 || fail "the overlay is $(overlay_size) after typing 10, not 344x220"
screenshot
# The grid's edges are where they were, the frame 10 pixels around them: a
# 344x220 overlay. (Its window may be larger: the rest of it is transparent.)
expect_pixel "$L" $((T + 50)) FF0000 "the grid's left edge"
expect_pixel $((L + 323)) $((T + 50)) FF0000 "the grid's right edge"
expect_pixel $((L + 100)) "$T" FF0000 "the grid's top edge"
expect_pixel $((L + 100)) $((T + 199)) FF0000 "the grid's bottom edge"
expect_pixel_not $((L + 160)) $((T - 10)) $bare "the 10-pixel frame's outer row is not drawn"
expect_pixel $((L + 160)) $((T - 11)) $bare "nothing beyond the 10-pixel frame"
expect_pixel_not $((L + 333)) $((T + 100)) $bare "the 10-pixel frame's right column is not drawn"
expect_pixel $((L + 334)) $((T + 100)) $bare "nothing right of the 10-pixel frame"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "border bounds: ok"

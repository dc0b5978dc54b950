#!/usr/bin/env bash
# The overlay moves when its top band is dragged and widens when its right
# edge is dragged; the aspect and orientation buttons reshape it on screen.
source "$(dirname "$0")/lib.sh"

start_app

# The grid's edges are opaque red lines; the bare screen is 808080.
screenshot
expect_pixel "$L" $((T + 100)) FF0000 "left edge at start"

# The top band, between the side bands, moves the whole overlay; up, so that
# the grid keeps clear of the control window below when it grows.
drag $((L + 162)) $((T + 18)) 50 -150
L=$((L + 50)); T=$((T - 150))
screenshot
expect_pixel "$L" $((T + 100)) FF0000 "left edge after the move"
expect_pixel $((L + 323)) $((T + 100)) FF0000 "right edge after the move"
expect_pixel $((L - 50 + 20)) $((T + 150 + 190)) 808080 "nothing left where the overlay was"

# The right band widens it; the left edge stays.
drag $((L + 318)) $((T + 100)) 60 0
screenshot
expect_pixel "$L" $((T + 100)) FF0000 "left edge kept"
expect_pixel $((L + 383)) $((T + 100)) FF0000 "right edge 60 further"
expect_pixel $((L + 385)) $((T + 100)) 808080 "nothing beyond the new edge"

# The control window's buttons, in the strip at its bottom.
button_x() { echo $((cx + $1 + 14)); }

# Aspect "Digital 3:2": the 384-pixel grid becomes 256 high.
xdotool mousemove "$(button_x 189)" "$strip" click 1
screenshot
expect_pixel $((L + 100)) $((T + 255)) FF0000 "bottom edge of the 3:2 grid"
expect_pixel $((L + 100)) $((T + 257)) 808080 "nothing below the 3:2 grid"

# Orientation: the wide grid turns to portrait, 256 x 384, its corner kept.
xdotool mousemove "$(button_x 162)" "$strip" click 1
screenshot
expect_pixel "$L" $((T + 300)) FF0000 "left edge of the portrait grid"
expect_pixel $((L + 255)) $((T + 300)) FF0000 "right edge of the portrait grid"
expect_pixel $((L + 257)) $((T + 100)) 808080 "nothing right of the portrait grid"
expect_pixel $((L + 100)) $((T + 383)) FF0000 "bottom edge of the portrait grid"

# With a border the frame around the grid lets clicks through; the grid's
# right edge line itself still takes the drag. Border 28 keeps the grid put.
xdotool mousemove "$(button_x 81)" "$strip" click 1
screenshot
expect_pixel_not $((L + 100)) $((T - 10)) 808080 "no border after a click on the border button"
# Over the move band first, a hand's moment before the press: a press that
# found no zone would drag that one.
xdotool mousemove $((L + 100)) $((T - 10))
sleep 0.2
drag $((L + 255)) $((T + 300)) 20 0
screenshot
expect_pixel $((L + 275)) $((T + 300)) FF0000 "right edge line dragged 20 further"
expect_pixel "$L" $((T + 300)) FF0000 "left edge kept"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "mouse: ok"

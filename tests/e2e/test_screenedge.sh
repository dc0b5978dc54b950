#!/usr/bin/env bash
# Under a window manager (openbox) the overlay stays where the program puts
# it when it grows past the screen's edge: border steps and arrow keys at the
# bottom-right corner keep the grid in place, and an overlay partly off the
# top-left corner keeps its place while its bottom-right corner is dragged to
# the screen's.
source "$(dirname "$0")/lib.sh"

start_under_wm

# The overlay window's place on the screen, as x,y.
overlay_place() { local id; id=$(overlay_window) && window_place "$id" && echo "$wx,$wy"; }
# The grid's left and top edges at x, y, the pixels inside them bare.
expect_grid_at() {
  screenshot
  expect_pixel "$1" $(($2 + 50)) FF0000 "the grid's left edge $3"
  expect_pixel $(($1 + 100)) "$2" FF0000 "the grid's top edge $3"
  expect_pixel_not $(($1 + 1)) $(($2 + 50)) FF0000 "the grid's left edge is not at $1 $3"
  expect_pixel_not $(($1 + 100)) $(($2 + 1)) FF0000 "the grid's top edge is not at $2 $3"
}

# The grid moved by its top band to 1590,870, 6 pixels from the screen's
# right and 10 from its bottom edge.
drag $((L + 162)) $((T + 18)) $((1590 - L)) $((870 - T))
expect_grid_at 1590 870 "moved to the corner"

# Six border steps: the overlay grows past both edges around the grid.
overlay_size() { overlay_shapes && echo "${bounding#* }"; }
grown_from() { [ "$(overlay_size)" != "$1" ]; }
for step in 1 2 3 4 5 6; do
  size=$(overlay_size)
  xdotool mousemove $((cx + 81 + 14)) "$strip" click 1
  eventually grown_from "$size" || fail "border step $step left the overlay at $size"
  expect_grid_at 1590 870 "after $step border steps"
done

# The arrow keys widen and heighten the grid from its top-left corner: the
# pointer over the control window gives it the keys.
xdotool mousemove $((cx + 200)) "$strip"
wait_keys "$control" "the control window under the pointer"
xdotool key --delay 200 Right Right Down Down
expect_pixel $((1590 + 325)) 920 FF0000 "the grid's right edge, two pixels further"
expect_pixel 1700 $((870 + 201)) FF0000 "the grid's bottom edge, two pixels further"
expect_grid_at 1590 870 "after the arrow keys"

# Anew: the overlay's top-left corner 3 pixels past the screen's, then its
# bottom-right corner dragged to the screen's corner.
kill "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
start_program
find_control_window
wait_overlay_at "$L" "$T" "started anew"
drag $((L + 162)) $((T + 18)) $((-3 - L)) $((-3 - T))
wait_overlay_at -3 -3 "moved past the screen's corner"
drag 320 196 $((1919 - 320)) $((1079 - 196))
shaped_as() { overlay_shapes && [ "$bounding" = "$1" ]; }
eventually shaped_as "1 1923x1083+0+0" || fail "the grown overlay is $bounding, not 1923x1083"
[ "$(overlay_place)" = -3,-3 ] || fail "growing moved the overlay to $(overlay_place)"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "screen edge: ok"

#!/usr/bin/env bash
# The grid-type, diagonals and spirals buttons change what the overlay shows
# when clicked or wheeled; a Ctrl-click opens each button's selection dialog
# beside the control window.
source "$(dirname "$0")/lib.sh"

start_app
grid_button=$((cx + 14))
diagonals_button=$((cx + 27 + 14))
spirals_button=$((cx + 54 + 14))
red=FF0000

screenshot
expect_pixel $((L + 199)) $((T + 100)) $red "the factory grid's right golden line"
expect_pixel_not $((L + 227)) $((T + 53)) $red "a diagonal before any was chosen"
expect_pixel_not $((L + 103)) $((T + 73)) $red "a spiral before any was chosen"

# The first diagonal runs from the top-left corner to the right edge's cut.
xdotool mousemove "$diagonals_button" "$strip" click 1
screenshot
expect_pixel $((L + 227)) $((T + 53)) $red "the first diagonal"
# The first spiral winds toward the upper left, clockwise.
xdotool mousemove "$spirals_button" "$strip" click 1
screenshot
expect_pixel $((L + 103)) $((T + 73)) $red "the first spiral"

# Wheel away from the user: back from the first preset to none, then forward again.
xdotool mousemove "$grid_button" "$strip" click 4
screenshot
expect_pixel_not $((L + 199)) $((T + 100)) $red "the grid lines stay after the wheel stepped to none"
xdotool click 5
screenshot
expect_pixel $((L + 199)) $((T + 100)) $red "the grid back after the wheel stepped forward"

# The wheel left the click at the grid it shows, Basic1; three clicks more
# step Basic3, Basic5, then Center2, whose vertical line stands in the middle.
xdotool click --repeat 4 --delay 300 1
screenshot
expect_pixel $((L + 161)) $((T + 100)) $red "the centre line of a centre grid"
expect_pixel_not $((L + 199)) $((T + 100)) $red "the golden line stays in centre mode"

# Ctrl-click: each dialog opens centred on the control window, 80 below its top.
for case in "$grid_button Select_Grid_Lines 260 170" "$diagonals_button Select_Diagonals 284 159" \
            "$spirals_button Select_Spirals 292 255"; do
  read -r button title w h <<<"$case"
  title=${title//_/ }
  xdotool mousemove "$button" "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "$title")
  wait_placed "$dialog"
  [ "${ww}x$wh" = "${w}x${h}" ] || fail "$title is ${ww}x$wh"
  left=$(((2 * cx + 325 - w) / 2))
  if [ $((cy + ch + h)) -lt $((1080 - 100)) ]; then top=$((cy + 80)); else top=$((cy - h - 80)); fi
  [ "$wx,$wy" = "$left,$top" ] || fail "$title at $wx,$wy, expected $left,$top"
done
# The preset did not step: the centre line is still there.
screenshot
expect_pixel $((L + 161)) $((T + 100)) $red "the grid after the Ctrl-clicks"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "guide buttons: ok"

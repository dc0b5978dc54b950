#!/usr/bin/env bash
# Under a window manager (openbox) a modal dialog shows above the overlay,
# which no window manager stacks, and takes the clicks where the overlay
# lies under it; once the dialog closes the overlay shows and takes them
# again.
source "$(dirname "$0")/lib.sh"

start_under_wm

# The overlay over the screen's upper half, its grid's bottom edge at 480,
# clear of the control window.
drag $((L + 162)) $((T + 18)) $((300 - L)) $((20 - T))
wait_overlay_at 300 20 "dragged by its top band"
drag $((300 + 323)) $((20 + 199)) $((1599 - 300 - 323)) $((479 - 20 - 199))
screenshot
expect_pixel 960 479 FF0000 "the grid's bottom edge"

# The save button's dialog, centred on the screen across that edge.
xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
dialog=$(wait_window "Save Image File")
overlay=$(overlay_window)
eventually pointer_goes_to 960 479 "$dialog" || fail "the grid's edge takes the pointer over the save dialog"
park_pointer
screenshot
expect_pixel_not 960 479 FF0000 "the grid's edge shows over the save dialog"

key_and_let_go "$dialog" Escape
wait_gone "$dialog" "the save dialog, Escape typed,"
screenshot
expect_pixel 960 479 FF0000 "the grid's bottom edge, once the dialog closed"
eventually pointer_goes_to 960 479 "$overlay" || fail "the grid's edge takes no click once the dialog closed"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "modal above: ok"

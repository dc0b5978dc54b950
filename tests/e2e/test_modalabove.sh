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
drag $((300 + 323)) $((20 + 199)) $((1599 - 300 - 323)) $((479 - 20 - 199))
screenshot 0.8
expect_pixel 960 479 FF0000 "the grid's bottom edge"

# The save button's dialog, centred on the screen across that edge.
xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
dialog=$(wait_window "Save Image File")
sleep 0.8
overlay=$(overlay_window)
[ "$(window_under_pointer 960 479)" = "$(top_level_of "$dialog")" ] || fail "the grid's edge takes the pointer over the save dialog"
xdotool mousemove 1900 1060
screenshot 0.3
[ "$(pixel 960 479)" != FF0000 ] || fail "the grid's edge shows over the save dialog"

key_and_let_go "$dialog" Escape
sleep 0.8
screenshot 0.3
expect_pixel 960 479 FF0000 "the grid's bottom edge, once the dialog closed"
[ "$(window_under_pointer 960 479)" = "$(printf '%d' "$overlay")" ] || fail "the grid's edge takes no click once the dialog closed"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "modal above: ok"

#!/usr/bin/env bash
# The overlay takes clicks exactly where it shows: an invisible overlay
# (transparency 0) passes every click to the window below, and after a lock
# and unlock an enlarged overlay takes clicks on its new edges.
source "$(dirname "$0")/lib.sh"

start_x
# A blue window under the whole screen that logs the clicks reaching it.
start_click_target 0 0 1920 1080
start_program
find_control_window
transparency_button=$((cx + 135 + 14))
lock_button=$((cx + 243 + 14))

click_is_taken $((L + 60)) $((T + 10)) || fail "the shown handle band let a click through"

# Transparency 100 -> 50 -> 0: the overlay is invisible and lets every click through.
screenshot
band=$(pixel $((L + 60)) $((T + 10)))
xdotool mousemove "$transparency_button" "$strip" click 1
expect_pixel_not $((L + 60)) $((T + 10)) "$band" "the band at transparency 50"
xdotool mousemove "$transparency_button" "$strip" click 1
click_passes $((L + 61)) $((T + 10)) || fail "the invisible overlay took a click on its hidden band"
# Back to 100: it takes clicks again.
xdotool mousemove "$transparency_button" "$strip" click 1
click_is_taken $((L + 62)) $((T + 10)) || fail "the shown overlay let a click through after transparency 0"

# Up to the top-left corner by the move band, then 655x403 by the
# bottom-right corner.
drag $((L + 162)) $((T + 18)) -700 -150
L=$((L - 700)); T=$((T - 150))
wait_overlay_at "$L" "$T" "dragged by its move band"
drag $((L + 320)) $((T + 196)) 331 203
overlay_sized() { overlay_rect && [ "${ow}x$oh" = "$1" ]; }
eventually overlay_sized 655x403 || fail "the corner drag left the overlay at ${ow}x$oh, not 655x403"
# Locked and unlocked again, then enlarged to about 1700x890.
xdotool mousemove "$lock_button" "$strip" click 1
click_passes $((L + 60)) $((T + 10)) || fail "the locked overlay took a click on its band"
xdotool mousemove "$lock_button" "$strip" click 1
click_is_taken $((L + 61)) $((T + 10)) || fail "the unlocked overlay let a click on its band through"
drag $((L + 651)) $((T + 399)) 1045 487
screenshot
expect_pixel $((L + 1699)) $((T + 445)) FF0000 "the right edge of the enlarged grid"
expect_pixel $((L + 850)) $((T + 889)) FF0000 "the bottom edge of the enlarged grid"

# The new right and bottom bands are the overlay's.
click_is_taken $((L + 1694)) $((T + 445)) || fail "a click on the new right band fell through"
click_is_taken $((L + 850)) $((T + 884)) || fail "a click on the new bottom band fell through"
# Its white middle still lets clicks through.
click_passes $((L + 850)) $((T + 300)) || fail "a click on the white middle did not pass through"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "click region: ok"

#!/usr/bin/env bash
# The program comes up with the guide overlay where it belongs: centred
# horizontally, 192 pixels above centre, 324x200, red golden lines; the
# window below shows through the overlay's white parts and takes clicks there.
source "$(dirname "$0")/lib.sh"

start_x
# A blue window below the overlay's area, started first so it lies beneath.
start_click_target 700 200 600 400
start_program
screenshot
expect_pixel $((L + 199)) $((T + 100)) FF0000 "right golden line"
expect_pixel $((L + 123)) $((T + 100)) FF0000 "left golden line"
expect_pixel $((L + 160)) $((T + 123)) FF0000 "bottom golden line"
expect_pixel $((L + 160)) $((T + 75)) FF0000 "top golden line"
expect_pixel $L $((T + 100)) FF0000 "grid edge"
expect_pixel $((L + 323)) $((T + 100)) FF0000 "grid edge"
expect_pixel $((L + 160)) $((T + 100)) 0000FF "the window below, through the white middle"
expect_pixel $((L - 5)) $((T + 100)) 0000FF "the window beside the overlay"
# The handle band is a light grey, partly transparent over the blue below.
band=$(pixel $((L + 160)) $((T + 10)))
[ "$band" != "0000FF" ] && [ "$band" != "FFFFFF" ] || fail "top handle band not drawn ($band)"

# A click on a white pixel of the overlay reaches the window below.
click_passes $((L + 160)) $((T + 100)) || fail "the click did not pass through the overlay"
# A click on the handle band is the overlay's own.
click_is_taken $((L + 160)) $((T + 10)) || fail "the handle band let a click through"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "startup: ok"

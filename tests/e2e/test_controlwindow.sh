#!/usr/bin/env bash
# The control window opens centred with its strip of buttons and the banner
# gone; arrow keys resize the overlay on screen; closing the window ends the
# program with exit code 0.
source "$(dirname "$0")/lib.sh"

start_app

# The overlay is the window of exactly 324x200 at 798,248; the control window
# is the one with the menu bar, centred on the screen.
[ "$cx" = $(((1920 - 325) / 2)) ] || fail "control window left is $cx"
[ "$cy" = $(((1080 - ch) / 2)) ] || fail "control window top is $cy (height $ch)"

screenshot
# The banner (centred, 170 below centre) is gone: the screen there is the bare root.
expect_pixel 960 $((540 + 170 + 40)) 808080 "the banner is closed"
# Buttons are drawn in the strip: not all of it is the white background.
strip_colours() { convert "$WORK/shot.png" -crop "325x28+$cx+$((cy + ch - 28))" -format '%k' info:; }
buttons_drawn() { [ "$(strip_colours)" -gt 10 ]; }
buttons_drawn || screen_shows buttons_drawn || fail "the button strip shows only $(strip_colours) colours"

# Right arrow three times: the overlay grows to 327 wide, its left edge kept.
xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
xdotool key --window "$control" Right Right Right Down
screenshot
expect_pixel $((L + 326)) $((T + 100)) FF0000 "the grid's new right edge"
expect_pixel $((L + 160)) $((T + 200)) FF0000 "the grid's new bottom edge"
expect_pixel $((L + 327)) $((T + 100)) 808080 "nothing beyond the new edge"

# Closing the control window ends the program with exit code 0.
"$BUILD_DIR/e2e_closewindow" "$control"
expect_program_ends "its window closed"
echo "control window: ok"

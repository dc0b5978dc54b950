#!/usr/bin/env bash
# On a display scaled by 2 the capture is in device pixels: the 324x200
# overlay saves as a 648x400 picture. The screen-scaling dialog reports the
# screen's width in device pixels too, so entering the monitor's real width
# (1920) keeps the factor 1 and the picture 648x400.
source "$(dirname "$0")/lib.sh"

start_x
export QT_SCALE_FACTOR=2
start_program
find_control_window 2
save_button=$((cx + 2 * (270 + 14)))

# Start-up puts the overlay partly above the screen; the capture keeps its
# size all the same, the part off the screen black.

# Saves through the save button into $WORK/$1.png; prints the picture's size.
save_as() {
  save_through_button "$save_button" "$strip" "$WORK/$1"
  identify -format '%wx%h' "$WORK/$1.png"
}

size=$(save_as before)
[ "$size" = 648x400 ] || fail "the overlay saved as $size before the scaling dialog, not 648x400"

xdotool mousemove "$save_button" "$strip" keydown ctrl click 1 keyup ctrl
scaling=$(wait_window "Screen Scaling Factor")
# No window manager here to hand it the keyboard; keys typed as a user does
# (keys sent to a window directly would reach the next dialog as well).
xdotool windowfocus --sync "$scaling"
xdotool key ctrl+a
xdotool type --delay 50 1920
xdotool key Return
wait_gone "$scaling" "the screen-scaling dialog, Return typed,"

size=$(save_as after)
[ "$size" = 648x400 ] || fail "with the real width 1920 entered the overlay saved as $size, not 648x400"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "scaled screen: ok"

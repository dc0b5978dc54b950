#!/usr/bin/env bash
# Without a compositing manager the overlay's window is cut to its guides (a
# bounding shape), shows opaque at any transparency above 0 and not at all at
# 0; with one its bounding shape is the overlay's own rectangle, so what the
# desktop draws around windows fits the overlay, and its alpha makes the
# rest transparent. The window follows a compositing manager that starts or
# stops while it runs.
source "$(dirname "$0")/lib.sh"

start_x 1920x1080 bare
start_click_target 0 0 1920 1080
start_program
find_control_window
transparency_button=$((cx + 135 + 14))

# The overlay window's bounding shape is the guides (of these extents), not
# one rectangle; or, with "1 " first, the overlay's rectangle.
cut_to_guides() { overlay_shapes && [[ "$bounding" == *" $1" && "$bounding" != "1 "* ]]; }
shaped_as() { overlay_shapes && [ "$bounding" = "$1" ]; }
# The overlay window's opacity as the X server holds it, 4294967295 for opaque.
opacity() { xprop -id "$(overlay_window)" _NET_WM_WINDOW_OPACITY | awk '{print $NF}'; }
partly_opaque() { [[ "$(opacity)" =~ ^[0-9]+$ ]] && [ "$(opacity)" -gt 0 ] && [ "$(opacity)" -lt 4294967295 ]; }

# Bare: the window below shows through the cut-away middle and margin.
eventually cut_to_guides 324x200+0+0 || fail "the bounding shape is $bounding, not the guides"
screenshot
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line"
expect_pixel $((L + 160)) $((T + 100)) 0000FF "the window below, through the middle"
expect_pixel $((L + 340)) $((T + 100)) 0000FF "the window below, beside the overlay"
click_passes $((L + 160)) $((T + 100)) || fail "a click on the cut-away middle did not pass through"
click_is_taken $((L + 60)) $((T + 10)) || fail "the handle band let a click through"

# Transparency 50 shows opaque, and takes clicks as it shows; 0 shows
# nothing and takes none; 100 shows it all again.
xdotool mousemove "$transparency_button" "$strip" click 1
eventually partly_opaque || fail "the overlay's opacity is $(opacity) after a step to transparency 50"
screenshot
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line at transparency 50"
click_is_taken $((L + 60)) $((T + 12)) || fail "the handle band let a click through at transparency 50"
xdotool mousemove "$transparency_button" "$strip" click 1
eventually shaped_as "0 0x0+0+0" || fail "at transparency 0 the bounding shape is $bounding, not empty"
screenshot
red=$(convert "$WORK/shot.png" -crop "324x200+$L+$T" +repage -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$red" = 0 ] || fail "$red red pixels of the overlay show at transparency 0"
click_passes $((L + 60)) $((T + 14)) || fail "the invisible handle band took a click"
xdotool mousemove "$transparency_button" "$strip" click 1
screenshot
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line, shown again at transparency 100"

# A compositing manager starts: the bounding shape is the overlay's
# rectangle, however large the overlay grows; the picture stays.
xcompmgr >/dev/null 2>&1 &
PIDS+=($!)
compositor=$!
eventually shaped_as "1 324x200+0+0" || fail "under a compositing manager the bounding shape is $bounding"
screenshot
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line, composited"
expect_pixel $((L + 160)) $((T + 100)) 0000FF "the window below, through the transparent middle"
click_passes $((L + 161)) $((T + 100)) || fail "a click on the transparent middle did not pass through"
xdotool mousemove $((cx + 200)) "$strip"
xdotool key --window "$control" Right Right Down
eventually shaped_as "1 326x201+0+0" || fail "after a resize the bounding shape is $bounding, not 326x201"

# It stops: the bounding shape is the guides' again.
kill "$compositor"
eventually cut_to_guides 326x201+0+0 || fail "once the compositing manager stopped the bounding shape is $bounding"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "compositing: ok"

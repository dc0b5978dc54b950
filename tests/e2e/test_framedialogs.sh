#!/usr/bin/env bash
# Ctrl-clicking the border button opens "Set Border Width in Pixels" with the
# focus in its field; a width typed there grows the overlay's frame around
# the grid at once, the grid staying where it is on the screen. The options
# dialog keeps the control window above the others and lets it go again,
# without moving it.
source "$(dirname "$0")/lib.sh"

start_app
bare=808080

screenshot
expect_pixel "$L" $((T + 100)) FF0000 "the grid's left edge"
expect_pixel $((L + 160)) $((T - 30)) $bare "nothing above the overlay before"
expect_pixel $((L + 324 + 30)) $((T + 100)) $bare "nothing right of the overlay before"

open_border_dialog
xdotool type --window "$dialog" --delay 100 "40"
screenshot
# The overlay now reaches 40 beyond the grid on every side: its handle bands
# show where the screen was bare.
expect_pixel_not $((L + 160)) $((T - 30)) $bare "no frame above the grid after typing 40"
expect_pixel_not $((L + 324 + 30)) $((T + 100)) $bare "no frame right of the grid after typing 40"
expect_pixel_not $((L + 160)) $((T + 200 + 30)) $bare "no frame below the grid after typing 40"
expect_pixel_not $((L + 160)) $((T - 40)) $bare "the 40-pixel frame's outer row is not drawn"
expect_pixel $((L + 160)) $((T - 41)) $bare "nothing beyond the 40-pixel frame"
# The grid's edges have not moved.
expect_pixel "$L" $((T + 100)) FF0000 "the grid's left edge kept"
expect_pixel $((L + 323)) $((T + 100)) FF0000 "the grid's right edge kept"

# The down-arrow key narrows it again by one, from the field.
xdotool key --window "$dialog" Down
screenshot
expect_pixel $((L + 160)) $((T - 40)) $bare "the frame's outer row after one step down"
expect_pixel_not $((L + 160)) $((T - 39)) $bare "the 39-pixel frame is not drawn"

# Always on top: the first press after start only clears the setting, the
# second floats the control window, the third lets it go; it stays in place.
xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
key_and_let_go "$control" ctrl+u
options=$(wait_window "Options")
wait_placed "$options"
aot_x=$((wx + 140)); aot_y=$((wy + 25))
place="$cx,$cy"
floats() { xprop -id "$control" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
floating() { if floats; then echo yes; else echo no; fi; }
# Qt makes the window anew when its flags change: it is found again.
control_floats() { find_control_window && [ "$(floating)" = "$1" ]; }
for expected in no yes no; do
  xdotool mousemove "$aot_x" "$aot_y" click 1
  eventually control_floats "$expected" || fail "the control window floats: $(floating), expected $expected"
  [ "$cx,$cy" = "$place" ] || fail "the control window moved to $cx,$cy from $place"
done

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "frame dialogs: ok"

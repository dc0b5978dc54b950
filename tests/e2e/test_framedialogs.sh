#!/usr/bin/env bash
# Ctrl-clicking the border button opens "Set Border Width in Pixels" with the
# focus in its field; a width typed there grows the overlay's frame around
# the grid at once, the grid staying where it is on the screen. The options
# dialog keeps the control window above the others and lets it go again,
# without moving it.
source "$(dirname "$0")/lib.sh"

start_x
start_program
sleep 2

find_control_window
border_button=$((cx + 81 + 14))
bare=808080

screenshot 0.3
expect_pixel $((L + 160)) $((T - 30)) $bare "nothing above the overlay before"
expect_pixel $((L + 324 + 30)) $((T + 100)) $bare "nothing right of the overlay before"

xdotool mousemove "$border_button" "$strip" keydown ctrl click 1 keyup ctrl
dialog=$(wait_window "Set Border Width in Pixels")
sleep 0.5
xdotool type --window "$dialog" --delay 100 "40"
screenshot 0.8
# The grid's edges have not moved.
expect_pixel "$L" $((T + 100)) FF0000 "the grid's left edge kept"
expect_pixel $((L + 323)) $((T + 100)) FF0000 "the grid's right edge kept"
# The overlay now reaches 40 beyond the grid on every side: its handle bands
# show where the screen was bare.
[ "$(pixel $((L + 160)) $((T - 30)))" != $bare ] || fail "no frame above the grid after typing 40"
[ "$(pixel $((L + 324 + 30)) $((T + 100)))" != $bare ] || fail "no frame right of the grid after typing 40"
[ "$(pixel $((L + 160)) $((T + 200 + 30)))" != $bare ] || fail "no frame below the grid after typing 40"
[ "$(pixel $((L + 160)) $((T - 40)))" != $bare ] || fail "the 40-pixel frame's outer row is not drawn"
expect_pixel $((L + 160)) $((T - 41)) $bare "nothing beyond the 40-pixel frame"

# The down-arrow key narrows it again by one, from the field.
xdotool key --window "$dialog" Down
screenshot 0.8
expect_pixel $((L + 160)) $((T - 40)) $bare "the frame's outer row after one step down"
[ "$(pixel $((L + 160)) $((T - 39)))" != $bare ] || fail "the 39-pixel frame is not drawn"

# Always on top: the first press after start only clears the setting, the
# second floats the control window, the third lets it go; it stays in place.
xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
key_and_let_go "$control" ctrl+u
options=$(wait_window "Options")
sleep 0.5
read -r pos _ <<<"$(xdotool getwindowgeometry "$options" | awk '/Position/ {print $2} /Geometry/ {print $2}' | tr '\n' ' ')"
aot_x=$((${pos%,*} + 140)); aot_y=$((${pos#*,} + 25))
place="$cx,$cy"
floats() { xprop -id "$control" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
for expected in no yes no; do
  xdotool mousemove "$aot_x" "$aot_y" click 1
  sleep 0.8
  # Qt makes the window anew when its flags change: find it again.
  find_control_window
  [ "$cx,$cy" = "$place" ] || fail "the control window moved to $cx,$cy from $place"
  if floats; then got=yes; else got=no; fi
  [ "$got" = "$expected" ] || fail "the control window floats: $got, expected $expected"
done

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "frame dialogs: ok"

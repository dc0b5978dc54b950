#!/usr/bin/env bash
# Under a real window manager (openbox): the window titles it shows are the
# windows' own; typing into a dialog keeps every character while the pointer
# leaves it and comes back; the pointer over the control window gives the
# arrow keys back to it; the manager's close only hides the screen-scaling
# dialog; a long tooltip wraps at a readable width.
source "$(dirname "$0")/lib.sh"

start_under_wm

# Ctrl-clicks the control window's button at this left edge.
command_click() {
  xdotool mousemove $((cx + $1 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
}

# The title the window manager reads.
expect_title() {
  local got
  got=$(xprop -id "$1" _NET_WM_NAME)
  [ "$got" = "_NET_WM_NAME(UTF8_STRING) = \"$2\"" ] || fail "the window titled '$2' shows as: $got"
}

expect_title "$control" "Quorvande Devuva Varid"
command_click 0
expect_title "$(wait_window "Select Grid Lines")" "Select Grid Lines"
command_click 135
expect_title "$(wait_window "Transparency")" "Transparency"

# Typing: "1", the pointer out over the control window and back in, "2":
# a border of 12, so the overlay reaches 12 pixels above the grid.
command_click 81
border=$(wait_window "Set Border Width in Pixels")
expect_title "$border" "Set Border Width in Pixels"
wait_keys "$border" "the border dialog"
wait_placed "$border"
inside_x=$((wx + 60)); inside_y=$((wy + 80))
# The pointer moves at a hand's pace, and the keys are typed as it rests.
xdotool mousemove "$inside_x" "$inside_y"
sleep 0.5
xdotool type --delay 100 1
xdotool mousemove $((cx + 100)) "$strip"
sleep 0.5
xdotool mousemove "$inside_x" "$inside_y"
sleep 0.5
xdotool type --delay 100 2
screenshot
expect_pixel_not $((L + 160)) $((T - 12)) 808080 "no 12-pixel frame: typed characters were lost"
expect_pixel $((L + 160)) $((T - 13)) 808080 "nothing beyond the 12-pixel frame"

# Back over the control window, the right arrow widens the grid by one.
xdotool mousemove $((cx + 100)) "$strip"
wait_keys "$control" "the control window under the pointer"
xdotool key Right
screenshot
expect_pixel $((L + 324)) $((T + 100)) FF0000 "the grid's right edge after the right arrow"

# The window manager's close hides the screen-scaling dialog: the same window
# comes back on the next Ctrl-click, with what was typed into it.
command_click 270
scaling=$(wait_window "Screen Scaling Factor")
expect_title "$scaling" "Screen Scaling Factor"
wmctrl -i -c "$scaling"
wait_gone "$scaling" "the screen-scaling dialog, closed by the window manager,"
xwininfo -id "$scaling" >/dev/null 2>&1 || fail "closing destroyed the screen-scaling dialog"
xwininfo -id "$scaling" | grep -q IsUnMapped || fail "the screen-scaling dialog is still shown after closing"
command_click 270
[ "$(wait_window "Screen Scaling Factor")" = "$scaling" ] || fail "a new screen-scaling dialog was built"

# The diagonals' 236-character help, shown as the "?" button's tooltip.
command_click 27
window_place "$(wait_window "Select Diagonals")"
xdotool mousemove $((wx + 24 + 14)) $((wy + 121 + 11))
eventually type_shown TOOLTIP || fail "no tooltip over the diagonals' help button"
window_place "$typed"
# Wrapped at a readable width, in whatever font: lines of some sixty
# characters make four or five of it, a block some five times wider than
# high, where lines of a hundred characters would make one of fifteen, and
# one line one of sixty.
[ "$ww" -le $((10 * wh)) ] || fail "the help tooltip is ${ww}x$wh: not wrapped at a readable width"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "window manager: ok"

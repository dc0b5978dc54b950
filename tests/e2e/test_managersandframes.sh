#!/usr/bin/env bash
# Whichever compositing manager and window manager run, in whatever order
# they start: with a golden line across the control window, no guide shows
# over what shows of it (its content and the decorations the window manager
# names around it), the line shows right outside that, and the window takes
# the clicks there. Under openbox with picom started after the program and
# started again (each start makes the X server put a window of its own over
# the screen for picom to draw in); under metacity with its compositor,
# whose frames reach past their decorations by invisible borders to resize
# by.
source "$(dirname "$0")/lib.sh"

start_picom() {
  picom --backend xrender --no-vsync >"$WORK/picom.log" 2>&1 &
  PICOM_PID=$!
  PIDS+=("$PICOM_PID")
  eventually compositing_manager_runs picom || fail "picom did not start: $(cat "$WORK/picom.log")"
}

stop_picom() {
  kill "$PICOM_PID"
  wait "$PICOM_PID" 2>/dev/null || true
  eventually no_compositing_manager || fail "picom still holds the screen"
}
no_compositing_manager() { ! compositing_manager_runs picom; }

start_metacity() {
  metacity --compositor=xrender >"$WORK/metacity.log" 2>&1 &
  PIDS+=($!)
  eventually window_manager_ready || fail "metacity did not take the screen: $(cat "$WORK/metacity.log")"
}

# The overlay over most of the screen, its golden line down x 756, and the
# control window moved across it.
program_under_the_line() {
  start_program
  find_control_window
  overlay_over_most_of_screen "$1"
  expect_pixel 756 70 FF0000 "$1: the golden line"
  across_the_line "$control" 600 "$1"
  find_control_window
}

# Moves a window's frame across the golden line, its top at y.
across_the_line() {
  xdotool windowmove "$1" 620 "$2"
  wait_placed "$1"
  visible_frame "$1"
  [ "$vx" -lt 750 ] && [ $((vx + vw)) -gt 762 ] || fail "$3: window $1 stands at $vx, off the line"
}

# What shows of a window: its content and the decorations the window
# manager names around it. Sets vx, vy, vw and vh.
visible_frame() {
  local left right top bottom
  window_place "$1"
  read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  vx=$((wx - left)) vy=$((wy - top)) vw=$((ww + left + right)) vh=$((wh + top + bottom))
}

# Whether a click at x, y goes to the window (metacity names the window
# itself, not its frame, as the one under the pointer).
clicks_go_to() { [ "$(top_level_of "$(window_under_pointer "$1" "$2")")" = "$(top_level_of "$3")" ]; }

no_guide_over_window() { [ "$(red_in "$WORK/shot.png" "${vw}x$vh+$vx+$vy")" = 0 ]; }

# No guide over what shows of the window, the golden line right above and
# below that, and the clicks along the line the window's.
expect_line_around() {
  local window=$1 what=$2 y
  visible_frame "$window"
  park_pointer
  screen_shows no_guide_over_window ||
    fail "$what: $(red_in "$WORK/shot.png" "${vw}x$vh+$vx+$vy") guide pixels over the window at ${vw}x$vh+$vx+$vy"
  expect_pixel 756 $((vy - 1)) FF0000 "$what: the golden line right above the window"
  expect_pixel 756 $((vy + vh)) FF0000 "$what: the golden line right below the window"
  for y in $((vy + 2)) $((vy + vh / 2)) $((vy + vh - 3)); do
    eventually clicks_go_to 756 "$y" "$window" ||
      fail "$what: the pointer at 756,$y goes to window $(window_under_pointer 756 "$y"), not $window"
  done
}

start_x 1920x1080 bare
start_wm
program_under_the_line "openbox"
expect_line_around "$control" "openbox, no compositing manager"
start_picom
expect_line_around "$control" "picom started after the program"
stop_picom
start_picom
expect_line_around "$control" "picom started again"
# Opened afterwards, a dialog shows alike.
open_border_dialog
across_the_line "$dialog" 300 "the border dialog"
expect_line_around "$dialog" "picom started again, the border dialog"
stop_session

start_x 1920x1080 bare
start_metacity
program_under_the_line "metacity"
expect_line_around "$control" "metacity with its compositor"
open_border_dialog
across_the_line "$dialog" 300 "the border dialog"
expect_line_around "$dialog" "metacity, the border dialog"
echo "window managers and compositing managers: ok"

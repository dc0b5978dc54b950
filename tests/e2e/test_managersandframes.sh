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
source "$E2E_DIR/windowmanagers.sh"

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
start_manager metacity
program_under_the_line "metacity"
expect_line_around "$control" "metacity with its compositor"
open_border_dialog
across_the_line "$dialog" 300 "the border dialog"
expect_line_around "$dialog" "metacity, the border dialog"
echo "window managers and compositing managers: ok"

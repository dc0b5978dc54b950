#!/usr/bin/env bash
# Under a window manager (openbox) a modal dialog shows above the overlay,
# which no window manager stacks, and the overlay is on top again once the
# dialog closes.
source "$(dirname "$0")/lib.sh"

start_under_wm

# The stacking order, top-most first: where a window (or its frame) stands.
stacked_at() {
  xwininfo -root -children | awk '/^ +0x/ {print $1}' | grep -n -x "$(printf '0x%x' "$1")" | cut -d: -f1
}
frame_of() { xwininfo -tree -id "$1" | awk '/Parent window id/ {print $4}'; }

# The overlay over the screen's upper half, its grid's bottom edge at 480,
# clear of the control window.
drag $((L + 162)) $((T + 18)) $((300 - L)) $((20 - T))
drag $((300 + 323)) $((20 + 199)) $((1599 - 300 - 323)) $((479 - 20 - 199))
screenshot 0.8
expect_pixel 960 479 FF0000 "the grid's bottom edge"

# The save button's dialog, centred on the screen across that edge.
xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
dialog=$(wait_window "Save Image File")
sleep 0.8
overlay=$(overlay_window)
[ "$(stacked_at "$overlay")" -gt "$(stacked_at "$(frame_of "$dialog")")" ] || fail "the overlay stands above the save dialog"
screenshot 0.3
[ "$(pixel 960 479)" != FF0000 ] || fail "the grid's edge shows over the save dialog"

key_and_let_go "$dialog" Escape
sleep 0.8
screenshot 0.3
expect_pixel 960 479 FF0000 "the grid's bottom edge, once the dialog closed"
[ "$(stacked_at "$overlay")" -lt "$(stacked_at "$(frame_of "$control")")" ] || fail "the overlay is not on top again"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "modal above: ok"

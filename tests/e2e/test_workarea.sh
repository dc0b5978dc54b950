#!/usr/bin/env bash
# Under a window manager (openbox), a panel or dock that reserves a strip of
# the screen changes only the work area, and so does the manager's restart:
# the control window that the user moved partly past the screen's right
# edge, 170 pixels of it still on the screen, stays where he put it.
source "$(dirname "$0")/lib.sh"

start_under_wm

# openbox puts the frame there, the window a pixel further in.
xdotool windowmove "$control" $((1920 - 170)) 300
placed_at_edge() { window_place "$control"; [ "$wx" = $((1920 - 170 + 1)) ]; }
eventually placed_at_edge || fail "the control window did not move to the screen's right edge (it is at $wx,$wy)"
wait_placed "$control"
placed="$wx,$wy"

# What the program does about a change comes before its answer to keys sent
# after the change: Shift+Right moves the overlay a pixel, twice, each
# waited for.
overlay_x=$L
let_the_program_catch_up() {
  local step
  for step in 1 2; do
    overlay_x=$((overlay_x + 1))
    xdotool key --window "$control" shift+Right
    wait_overlay_at "$overlay_x" "$T" "Shift+Right, $1"
  done
}
expect_control_stays() {
  let_the_program_catch_up "$1"
  window_place "$control"
  [ "$wx,$wy" = "$placed" ] || fail "the control window moved from $placed to $wx,$wy $1"
}

# A window that reserves 40 pixels at the bottom, as a panel does.
start_click_target 200 200 300 200
workarea_is() { xprop -root _NET_WORKAREA | grep -q "= 0, 0, 1920, $1\b"; }
xprop -id "$CLICK_TARGET" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 0, 40"
eventually workarea_is 1040 || fail "the strut left the work area at $(xprop -root _NET_WORKAREA)"
expect_control_stays "after another window reserved a strip"
xprop -id "$CLICK_TARGET" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 1919"
eventually workarea_is 1020 || fail "the partial strut left the work area at $(xprop -root _NET_WORKAREA)"
expect_control_stays "after another window reserved a wider strip"

# The window manager restarts: it lets go of every window and takes them
# again, and lays out the work area anew.
# Its work area is gone once the restart has begun, and back once it has
# ended.
xprop -root -remove _NET_WORKAREA
openbox --restart
eventually workarea_is 1020 || fail "openbox did not lay out the work area again after its restart"
expect_control_stays "after the window manager restarted"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "work area: ok"

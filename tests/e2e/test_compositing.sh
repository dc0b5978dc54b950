#!/usr/bin/env bash
# Without a compositing manager the overlay's window is cut to its guides (a
# bounding shape); with one it has none and its alpha does the work. The
# window follows a compositing manager that starts or stops while it runs.
source "$(dirname "$0")/lib.sh"

start_x 1920x1080 bare
start_click_target 0 0 1920 1080
start_program
sleep 2

overlay_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid"); do
    xwininfo -id "$id" | grep -q "Absolute upper-left X:  $L\$" && echo "$id" && return
  done
}
bounded() { xwininfo -shape -id "$(overlay_window)" | grep -q "Window shape extents:  324x200+0+0"; }

# Bare: the window below shows through the cut-away middle and margin.
screenshot 0.3
bounded || fail "no bounding shape of the overlay's guides without a compositing manager"
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line"
expect_pixel $((L + 160)) $((T + 100)) 0000FF "the window below, through the middle"
expect_pixel $((L + 340)) $((T + 100)) 0000FF "the window below, beside the overlay"
click_passes $((L + 160)) $((T + 100)) || fail "a click on the cut-away middle did not pass through"
click_passes $((L + 60)) $((T + 10)) && fail "the handle band let a click through"

# A compositing manager starts: the bounding shape goes, the picture stays.
xcompmgr >/dev/null 2>&1 &
PIDS+=($!)
compositor=$!
sleep 1
bounded && fail "the bounding shape stayed under a compositing manager"
screenshot 0.3
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line, composited"
expect_pixel $((L + 160)) $((T + 100)) 0000FF "the window below, through the transparent middle"
click_passes $((L + 161)) $((T + 100)) || fail "a click on the transparent middle did not pass through"

# It stops: the bounding shape comes back.
kill "$compositor"
sleep 1
bounded || fail "no bounding shape once the compositing manager stopped"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "compositing: ok"

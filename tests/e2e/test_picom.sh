#!/usr/bin/env bash
# Under picom with its sample configuration (shadows on), nothing is drawn
# around the overlay: no shadow, and nothing of the transparent margin its
# window has beyond the overlay, before and after a resize.
source "$(dirname "$0")/lib.sh"

start_x 1920x1080 bare
# Its xrender backend without vsync runs on Xvfb, which has neither GL nor vsync.
picom --config /usr/share/doc/picom/examples/picom.sample.conf --backend xrender --no-vsync \
  >"$WORK/picom.log" 2>&1 &
PIDS+=($!)
sleep 1
kill -0 "${PIDS[-1]}" 2>/dev/null || fail "picom did not start: $(cat "$WORK/picom.log")"
start_program
sleep 2
find_control_window

# The bare screen beside each edge of a w x h overlay, and across its window's margin.
expect_nothing_around() {
  local w=$1 h=$2 x y
  screenshot 0.8
  for x in $((L - 4)) $((L + w + 3)) $((L + w + 40)); do
    expect_pixel "$x" $((T + h / 2)) 808080 "beside the ${w}x$h overlay"
  done
  for y in $((T - 4)) $((T + h + 3)) $((T + h + 30)); do
    expect_pixel $((L + w / 2)) "$y" 808080 "above or below the ${w}x$h overlay"
  done
  expect_pixel $((L + w + 20)) $((T + h + 20)) 808080 "below the ${w}x$h overlay's right corner"
}

expect_nothing_around 324 200
xdotool mousemove $((cx + 200)) "$strip"
sleep 0.3
xdotool key --window "$control" Right Right Right Down Down
expect_nothing_around 327 202

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "picom: ok"

#!/usr/bin/env bash
# The tests' close helper delivers every close it sends, also while every
# core is busy: the tests that close the program's window through it would
# otherwise fail at random on a loaded machine, with the program not at
# fault.
source "$(dirname "$0")/lib.sh"

start_x
start_click_target 0 0 400 300
target=$CLICK_TARGET

# A busy loop per core, killed with the rest when the test ends; each also
# stops by itself once the test is gone, should it be killed outright.
for _ in $(seq "$(nproc)"); do
  (while kill -0 "$$" 2>/dev/null; do for ((i = 0; i < 100000; i++)); do :; done; done) &
  PIDS+=($!)
done

for _ in $(seq 40); do
  "$BUILD_DIR/e2e_closewindow" "$target" || fail "the close helper failed"
done
# The helper returns once the server has handled its close, so a click sent
# after the last one reaches the window after every close: once the click is
# logged, no close is still on its way.
xdotool mousemove 200 150 click 1
eventually grep -q "click 200 150" "$WORK/clicks.log" || fail "the window did not log the click after the closes"
closes=$(grep -c "^close$" "$WORK/clicks.log" || true)
[ "$closes" = 40 ] || fail "$closes of 40 closes reached the window"
echo "close helper: ok"

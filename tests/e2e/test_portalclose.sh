#!/usr/bin/env bash
# Closing the program while its capture waits for the desktop's screenshot
# portal ends the program at once: the close is not held back until the
# wait is over and then lost to the message that follows. The portal is the
# tests' own, which takes the request and never answers.
source "$(dirname "$0")/lib.sh"

start_x
"$BUILD_DIR/e2e_fakeportal" >"$WORK/portal.out" 2>"$WORK/portal.log" &
PIDS+=($!)
eventually test -s "$WORK/portal.out" || fail "the portal did not start: $(cat "$WORK/portal.log")"
# A Wayland session as far as the capture can tell, on the portal's bus.
WAYLAND_DISPLAY=wayland-qdv-test DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$WORK/portal.out")" start_program
find_control_window

xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
eventually grep -q request "$WORK/portal.out" || fail "the save asked the portal nothing"
# The capture waits up to 10 seconds for an answer: the close comes while
# it waits.
"$BUILD_DIR/e2e_closewindow" "$control"
# Well before the wait's 10 seconds are over, with exit code 0; 6 seconds
# leave a crowded machine time to end the program.
timeout 6 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program still runs 6 seconds after its window was closed"
wait "$PROGRAM_PID" || fail "exit code $?"
echo "portal close: ok"

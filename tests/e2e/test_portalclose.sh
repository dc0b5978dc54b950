#!/usr/bin/env bash
# Closing the program while its capture waits for the desktop's screenshot
# portal ends the program at once: the close is not held back until the
# wait is over and then lost to the message that follows. The capture asks
# the portal in a Wayland session (headless sway with XWayland); the portal
# is the tests' own, which takes the request and never answers.
source "$(dirname "$0")/waylandsession.sh" || exit 1

start_in_session fakeportal "$WORK/app/e2e_fakeportal"
portal_address() { grep -m 1 '^unix:' "$WORK/fakeportal.log"; }
eventually portal_address >/dev/null || fail "the portal did not start"
start_program_in_session DBUS_SESSION_BUS_ADDRESS="$(portal_address)"

xdotool mousemove "$save_button" "$strip" click 1
eventually grep -q '^request' "$WORK/fakeportal.log" || fail "the save asked the portal nothing"
# The capture waits up to 10 seconds for an answer: the close comes while
# it waits, as the compositor's close of a window sends it.
in_session swaymsg "[id=$control] kill" >/dev/null
# Well before the wait's 10 seconds are over, with exit code 0; 6 seconds
# leave a crowded machine time to end the program.
timeout 6 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program still runs 6 seconds after its window was closed"
wait "$PROGRAM_PID" || fail "exit code $?"
echo "portal close: ok"

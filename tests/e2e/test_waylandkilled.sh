#!/usr/bin/env bash
# The Wayland test killed with SIGKILL, as a ctest time-out may kill it,
# leaves nothing of its session running: sway, XWayland, PipeWire, the bus,
# the portals and the program die with it. Nothing it made is left in the
# machine's /tmp either, XWayland's display lock and sockets among them. The
# next run removes the user it left, and passes.
source "$(dirname "$0")/lib.sh"

if [ "$(id -u)" != 0 ]; then
  echo "wayland killed: skipped, the session's own user needs root"
  exit 0
fi
# What the killed run makes is newer than this.
touch "$WORK/started"
# Started straight from here, so that its process is the test's own; this
# test's cleaning ends it should a step fail before it is killed.
bash "$E2E_DIR/test_wayland.sh" "$PROGRAM" >"$WORK/killed.log" 2>&1 &
killed=$!
PIDS+=("$killed")
user="qdv-wayland-$killed"
program=$(basename "$PROGRAM")
# The user comes a moment after the run.
for _ in $(seq 300); do pgrep -u "$user" -x "$program" >/dev/null 2>&1 && break; sleep 0.1; done
pgrep -u "$user" -x "$program" >/dev/null 2>&1 || fail "the session did not come up: $(tail -n 5 "$WORK/killed.log")"
# The whole session: sway, XWayland and the portal's picture taker among them.
sleep 1
before=$(pgrep -u "$user" | wc -l)
kill -9 "$killed"
for _ in $(seq 50); do pgrep -u "$user" >/dev/null || break; sleep 0.1; done
pgrep -u "$user" >/dev/null && fail "of $before processes, these still run: $(pgrep -l -u "$user" | tr '\n' ' ')"
left=$(find /tmp -maxdepth 2 -user "$user" -newer "$WORK/started" 2>/dev/null || true)
[ -z "$left" ] || fail "the killed run left in /tmp: $(tr '\n' ' ' <<<"$left")"

bash "$E2E_DIR/test_wayland.sh" "$PROGRAM" >"$WORK/next.log" 2>&1 || fail "the next run failed: $(tail -n 5 "$WORK/next.log")"
! getent passwd "$user" >/dev/null || fail "the killed run's user is still there"
echo "wayland killed: ok"

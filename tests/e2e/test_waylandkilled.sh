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

# Why a run of the Wayland test, logged in this file, failed: what it said
# itself (its FAIL line, or its last words) before its cleaning showed the
# session's logs, and the end of sway's log for what the session did.
why() {
  local own
  own=$(sed '/^--- .*\.log:$/,$d' "$1")
  grep '^FAIL' <<<"$own" || { echo "no FAIL line; its last lines:"; tail -n 5 <<<"$own"; }
  echo "sway's log ended:"
  sed -n '/^--- sway\.log:$/,/^--- /p' "$1" | grep -v '^--- ' | tail -n 5
}
# The whole session: the program runs as the session's user, and XWayland,
# which sway starts for it.
session_up() { pgrep -u "$user" -x "$program" >/dev/null 2>&1 && pgrep -u "$user" -x Xwayland >/dev/null 2>&1; }
up_or_ended() { session_up || ! kill -0 "$killed" 2>/dev/null; }
eventually up_or_ended || true
session_up || fail "the session did not come up: $(why "$WORK/killed.log")"
before=$(pgrep -u "$user" | wc -l)
kill -9 "$killed"
session_gone() { ! pgrep -u "$user" >/dev/null; }
eventually session_gone || fail "of $before processes, these still run: $(pgrep -l -u "$user" | tr '\n' ' ')"
left=$(find /tmp -maxdepth 2 -user "$user" -newer "$WORK/started" 2>/dev/null || true)
[ -z "$left" ] || fail "the killed run left in /tmp: $(tr '\n' ' ' <<<"$left")"

bash "$E2E_DIR/test_wayland.sh" "$PROGRAM" >"$WORK/next.log" 2>&1 || fail "the next run failed (exit $?): $(why "$WORK/next.log")"
! getent passwd "$user" >/dev/null || fail "the killed run's user is still there"
echo "wayland killed: ok"

#!/usr/bin/env bash
# Runs an in-process test program in a private X server of its own (no
# compositing manager: a test that needs one starts it), with a home, a
# runtime folder and a session bus of its own:
#   run.sh [--second-screen] PROGRAM [test options...]
# --second-screen: on the second of the server's two screens.
# What the program leaves in its home or runtime folder fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xserver.sh"
source "$root/tests/support/ownsession.sh"
PIDS=()
own="$(mktemp -d)"
stop() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$own"
}
trap stop EXIT
screens=1
[ "${1:-}" = --second-screen ] && screens=2 && shift
mkdir "$own/session"
use_own_folders "$own/session"
start_session_bus "$own/bus" "$own/bus.conf" "$own/bus.log" || { cat "$own/bus.log" >&2; echo "no session bus could be started" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="unix:path=$own/bus"
start_xserver 1920x1080 "$own/xvfb.log" bare "$screens" || { cat "$own/xvfb.log" >&2; echo "no X server could be started" >&2; exit 1; }
[ "$screens" = 2 ] && export DISPLAY="$DISPLAY.1"
export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
left=$(find "$HOME" "$XDG_RUNTIME_DIR" -mindepth 1)
[ -z "$left" ] || { echo "FAIL: the tests left behind: $left" >&2; exit 1; }
exit "$status"

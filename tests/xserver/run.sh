#!/usr/bin/env bash
# Runs an in-process test program in a private X server of its own (no
# compositing manager: a test that needs one starts it):
#   run.sh [--second-screen] PROGRAM [test options...]
# --second-screen: on the second of the server's two screens.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/xserver.sh"
PIDS=()
log="$(mktemp)"
stop() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -f "$log"
}
trap stop EXIT
screens=1
[ "${1:-}" = --second-screen ] && screens=2 && shift
start_xserver 1920x1080 "$log" bare "$screens" || { cat "$log" >&2; echo "no X server could be started" >&2; exit 1; }
[ "$screens" = 2 ] && export DISPLAY="$DISPLAY.1"
export QT_QPA_PLATFORM=xcb
"$@"

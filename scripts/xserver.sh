# Sourced by the end-to-end tests and scripts/bench-window: a private X server.
#
# start_xserver SIZE LOG [bare] starts Xvfb with a screen of SIZE (like
# 1920x1080) on a free display, logging to LOG, and (unless bare) a
# compositing manager in it, so that partly transparent windows blend with
# what lies below. It exports DISPLAY, adds the processes to the array PIDS
# (the compositing manager's also to COMPOSITOR) and fails when no server
# comes up.
start_xserver() {
  local n size="$1" log="$2" bare="${3:-}"
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" +extension Composite -nolisten tcp >"$log" 2>&1 &
    PIDS+=($!)
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || continue
    if [ -z "$bare" ]; then
      xcompmgr >/dev/null 2>&1 &
      COMPOSITOR=$!
      PIDS+=("$COMPOSITOR")
    fi
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
    sleep 0.3
    return 0
  done
  return 1
}

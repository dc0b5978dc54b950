# Sourced by the end-to-end tests and scripts/bench-window: a private X server.
#
# start_xserver SIZE LOG starts Xvfb with a screen of SIZE (like 1920x1080)
# on a free display, logging to LOG, and a compositing manager in it, so that
# partly transparent windows blend with what lies below. It exports DISPLAY,
# adds both processes to the array PIDS and fails when no server comes up.
start_xserver() {
  local n size="$1" log="$2"
  for n in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${size}x24" +extension Composite -nolisten tcp >"$log" 2>&1 &
    PIDS+=($!)
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    xdpyinfo >/dev/null 2>&1 || continue
    xcompmgr >/dev/null 2>&1 &
    PIDS+=($!)
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    sleep 0.3
    return 0
  done
  return 1
}

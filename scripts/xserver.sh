# Sourced by the end-to-end tests and scripts/bench-window: a private X server.
#
# start_xserver SIZE LOG [bare] [SCREENS] starts Xvfb with a screen of SIZE
# (like 1920x1080), or SCREENS of them, on a free display, logging to LOG,
# and (unless bare) a compositing manager on its first screen, so that
# partly transparent windows blend with what lies below. It exports
# DISPLAY, adds the processes to the array PIDS (the X server's also to
# XSERVER, the compositing manager's to COMPOSITOR) and fails when no
# server comes up, or no compositing manager takes it, within 30 seconds.
start_xserver() {
  local size="$1" log="$2" bare="${3:-}" screens=() number="$2.display" n="" i
  for ((i = 0; i < ${4:-1}; i++)); do screens+=(-screen "$i" "${size}x24"); done
  # Xvfb takes a free display itself and writes its number once it is
  # ready: tests that start at the same moment never share one, as they
  # could when each looked for a free number first. It never resets: an X
  # server by default resets when its last client leaves, and closes the
  # connections that come meanwhile, so a client started just as the one
  # before it left (the compositing manager, the window manager or the
  # program right after xdpyinfo) would find no display.
  Xvfb -displayfd 3 "${screens[@]}" +extension Composite -nolisten tcp -noreset 3>"$number" >"$log" 2>&1 &
  XSERVER=$!
  PIDS+=("$XSERVER")
  for _ in $(seq 300); do
    n=$(head -n 1 "$number" 2>/dev/null)
    [ -n "$n" ] && break
    sleep 0.1
  done
  rm -f "$number"
  [ -n "$n" ] || return 1
  export DISPLAY=":$n"
  xdpyinfo >/dev/null 2>&1 || return 1
  if [ -z "$bare" ]; then
    xcompmgr >/dev/null 2>&1 &
    COMPOSITOR=$!
    PIDS+=("$COMPOSITOR")
    for _ in $(seq 300); do compositing_manager_runs xcompmgr && break; sleep 0.1; done
    compositing_manager_runs xcompmgr || return 1
  fi
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
  return 0
}

# Whether the compositing manager of this name has taken the screen: it
# holds the screen's compositing selection with a window named after it.
compositing_manager_runs() { xwininfo -root -children 2>/dev/null | grep -q "^ *0x[0-9a-f]* \"$1\": "; }

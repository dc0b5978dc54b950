# Sourced, after lib.sh, by the end-to-end tests under the window managers
# of the desktops: starting and restarting them, and what shows of a window
# under them, with a golden line of the overlay across it.

# The window manager's command: metacity and marco with their own
# compositors; mutter as an X11 window manager (GNOME on X11, Cinnamon's
# is a fork); fluxbox with its remote control on, and without the
# wallpaper its default style would set through a program of its own.
# fluxbox's settings go where it looks for them, in the home's .fluxbox: in
# a home without that folder it starts as for the first time, and writes
# its default settings over the file its -rc names.
manager_command() {
  case $1 in
    metacity) echo metacity --compositor=xrender ;;
    marco) echo marco --composite --sm-disable ;;
    mutter) echo mutter --x11 --replace --sm-disable ;;
    fluxbox)
      mkdir -p "$HOME/.fluxbox"
      printf '%s\n' "session.screen0.allowRemoteActions: true" "session.screen0.toolbar.visible: false" \
        "session.styleOverlay: $HOME/.fluxbox/overlay" >"$HOME/.fluxbox/init"
      echo "background: none" >"$HOME/.fluxbox/overlay"
      echo fluxbox
      ;;
  esac
}

# The window through which the running window manager names itself; none
# once it has ended.
manager_check_window() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $5}')
  [ -n "$id" ] && xwininfo -id "$id" >/dev/null 2>&1 && echo "$id"
}
# Whether a window manager other than the one named by the window given
# has taken the screen and laid out its work area.
new_manager_ready() {
  local id
  id=$(manager_check_window) && [ "$id" != "$1" ] && window_manager_ready
}

# Starts the window manager of this name: sets MANAGER (its name) and
# MANAGER_PID.
start_manager() {
  local before
  before=$(manager_check_window || true)
  MANAGER=$1
  $(manager_command "$1") >>"$WORK/$1.log" 2>&1 &
  MANAGER_PID=$!
  PIDS+=("$MANAGER_PID")
  eventually new_manager_ready "$before" || fail "$1 did not take the screen: $(cat "$WORK/$1.log")"
}

# Ends the window manager as a crash does, and starts it again, as a user
# does next. (Asked to end, fluxbox at times hangs in its own handler of
# the signal.)
restart_manager() {
  kill -KILL "$MANAGER_PID"
  wait "$MANAGER_PID" 2>/dev/null || true
  start_manager "$MANAGER"
}

# The overlay over most of the screen, its golden line down x 756, and the
# control window moved across it.
program_under_the_line() {
  start_program
  find_control_window
  overlay_over_most_of_screen "$1"
  expect_pixel 756 70 FF0000 "$1: the golden line"
  across_the_line "$control" 600 "$1"
  find_control_window
}

# Moves a window's frame across the golden line, its middle on it, its top
# at y.
across_the_line() {
  window_place "$1"
  xdotool windowmove "$1" $((756 - ww / 2)) "$2"
  wait_placed "$1"
  visible_frame "$1"
  [ "$vx" -lt 750 ] && [ $((vx + vw)) -gt 762 ] || fail "$3: window $1 stands at $vx, off the line"
}

no_guide_over_window() { [ "$(red_in "$WORK/shot.png" "${vw}x$vh+$vx+$vy")" = 0 ]; }

# No guide over what shows of the window, and the clicks along the line
# the window's.
expect_no_guide_over() {
  local window=$1 what=$2 y
  visible_frame "$window"
  park_pointer
  screen_shows no_guide_over_window ||
    fail "$what: $(red_in "$WORK/shot.png" "${vw}x$vh+$vx+$vy") guide pixels over the window at ${vw}x$vh+$vx+$vy"
  for y in $((vy + 2)) $((vy + vh / 2)) $((vy + vh - 3)); do
    eventually pointer_goes_to 756 "$y" "$window" ||
      fail "$what: the pointer at 756,$y goes to window $(window_under_pointer 756 "$y"), not $window"
  done
  park_pointer
}

# The same, and the golden line right above and below what shows of it.
expect_line_around() {
  expect_no_guide_over "$1" "$2"
  expect_pixel 756 $((vy - 1)) FF0000 "$2: the golden line right above the window"
  expect_pixel 756 $((vy + vh)) FF0000 "$2: the golden line right below the window"
}

# Opens an xterm of this geometry (COLSxROWS+X+Y): sets xterm to its id.
open_xterm() {
  xterm -geometry "$1" &
  PIDS+=($!)
  xterm=$(wait_window "^xterm$")
  wait_placed "$xterm"
}

# Opens an xterm whose frame the golden line crosses, its top at y.
open_xterm_across_the_line() { open_xterm "40x10+700+$1"; }

# A guide shows at x,y and takes the click there: $3 tells where that is.
expect_guide_at() {
  expect_pixel "$1" "$2" FF0000 "$3: the golden line at $1,$2"
  eventually pointer_goes_to_overlay "$1" "$2" ||
    fail "$3: the pointer at $1,$2 goes to window $(window_under_pointer "$1" "$2"), not the overlay"
}
# The overlay's window is looked up at each look: after a window manager's
# restart it may be missing for a moment.
pointer_goes_to_overlay() {
  local overlay
  overlay=$(overlay_window) && pointer_goes_to "$1" "$2" "$overlay"
}

# Down the golden line, over what showed of a window when visible_frame
# last looked (vy, vh), the guides show and take the clicks.
expect_guides_down_the_frame() {
  local y
  park_pointer
  for y in $((vy + 2)) $((vy + vh / 2)) $((vy + vh - 3)); do expect_guide_at 756 "$y" "$1"; done
  park_pointer
}

# The guides show over the window, as over any other program's window, and
# take the clicks there.
expect_guides_over() {
  visible_frame "$1"
  expect_guides_down_the_frame "$2, over window $1"
}

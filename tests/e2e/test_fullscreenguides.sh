#!/usr/bin/env bash
# A screen-sized overlay at 3840x2160 with all fourteen diagonals keeps
# taking the pointer on its frame, and shows, however many rectangles its
# shape takes: the X server would empty a shape sent as one request that
# long. With a compositing manager (and openbox) and without. A dialog
# opened over it shows whole and takes the pointer.
source "$(dirname "$0")/lib.sh"

# Where start-up puts the overlay on this screen.
L=$(((3840 - 324) / 2))
T=$(((2160 - 200) / 2 - 192))

# The overlay window's left edge on the screen.
overlay_left() { xwininfo -id "$(overlay_window)" | awk '/Absolute upper-left X/ {print $4}'; }

# A drag in one step: without a compositing manager the X server repaints
# what lies below along every guide at each step, seconds at this size.
drag_once() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1 mousemove "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
}

# Waits up to 60 s until the overlay's input region has these extents and,
# without a compositing manager, its bounding shape is the same region: the
# X server takes seconds to show a shape this large there.
wait_input() {
  for _ in $(seq 300); do
    overlay_shapes
    if [ "${input#* }" = "$1" ] && { [ "$mode" != bare ] || [ "$bounding" = "$input" ]; }; then return 0; fi
    sleep 0.2
  done
  return 1
}

for mode in composited bare; do
  start_x 3840x2160 "$([ $mode = bare ] && echo bare)"
  # A window manager stacks the program's dialogs, and never the overlay.
  [ $mode = composited ] && start_wm
  start_program
  sleep 2
  find_control_window

  # Every diagonal ticked in its dialog, then OK.
  xdotool mousemove $((cx + 27 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  window_place "$(wait_window "Select Diagonals")"
  for left in 50 80 110 140 170 200 230; do
    for row in 53 85; do
      xdotool mousemove $((wx + left + 14)) $((wy + row + 10)) click 1
      sleep 0.1
    done
  done
  xdotool mousemove $((wx + 164 + 47)) $((wy + 121 + 11)) click 1
  sleep 0.5

  # Moved by its top band to the screen's corner, then grown by its
  # bottom-right corner to the whole screen.
  drag_once $((L + 162)) $((T + 18)) 162 18
  drag_once 323 199 3839 2159
  wait_input 3840x2160+0+0 || fail "$mode: the input region is $input, not the whole screen (the overlay shows as $bounding)"
  [ "${input%% *}" -gt 32766 ] || fail "$mode: only ${input%% *} rectangles take clicks: not every diagonal is drawn"

  # Its left edge takes the pointer: dragged 100 to the right.
  drag_once 0 1000 100 1000
  wait_input 3740x2160+0+0 || fail "$mode: the left edge did not take the drag: the input region is $input"
  [ "$(overlay_left)" = 100 ] || fail "$mode: the overlay's window is at $(overlay_left), not 100"

  # A non-modal dialog opened over it, every diagonal crossing its place:
  # it shows whole and takes the pointer.
  if [ $mode = composited ]; then
    xdotool mousemove $((cx + 54 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
    dialog=$(wait_window "Select Spirals")
    window_place "$dialog"
    [ "$(window_under_pointer $((wx + ww / 2)) $((wy + wh / 2)))" = "$(top_level_of "$dialog")" ] ||
      fail "the spirals dialog does not take the pointer over the full-screen overlay"
    xdotool mousemove 3000 2000
    screenshot 0.8
    red=$(red_in "$WORK/shot.png" "${ww}x$wh+$wx+$wy")
    [ "$red" = 0 ] || fail "$red red pixels of guides show over the spirals dialog"
  fi

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "full-screen guides: ok"

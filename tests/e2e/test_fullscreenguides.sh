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
overlay_left() { local id; id=$(overlay_window) && window_place "$id" && echo "$wx"; }

# A drag in one step, at a hand's pace: without a compositing manager the X
# server repaints what lies below along every guide at each step, seconds
# at this size.
drag_once() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1 mousemove "$3" "$4"
  sleep 0.2
  xdotool mouseup 1
}

# Waits until the overlay's input region has these extents and, without a
# compositing manager, its bounding shape is the same region: the X server
# takes seconds to show a shape this large there, twice the usual limit
# on a crowded machine.
input_is() { overlay_shapes && [ "${input#* }" = "$1" ] && { [ "$mode" != bare ] || [ "$bounding" = "$input" ]; }; }
wait_input() { WAIT_LIMIT=$((2 * WAIT_LIMIT)) eventually input_is "$1"; }

for mode in composited bare; do
  start_x 3840x2160 "$([ $mode = bare ] && echo bare)"
  # A window manager stacks the program's dialogs, and never the overlay.
  [ $mode = composited ] && start_wm
  start_program
  find_control_window

  # Every diagonal ticked in its dialog, at a hand's pace, then OK.
  xdotool mousemove $((cx + 27 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  diagonals=$(wait_window "Select Diagonals")
  wait_placed "$diagonals"
  for left in 50 80 110 140 170 200 230; do
    for row in 53 85; do
      xdotool mousemove $((wx + left + 14)) $((wy + row + 10)) click 1
      sleep 0.1
    done
  done
  xdotool mousemove $((wx + 164 + 47)) $((wy + 121 + 11)) click 1
  wait_gone "$diagonals" "the diagonals dialog, OK clicked,"

  # Moved by its top band to the screen's corner, then grown by its
  # bottom-right corner to the whole screen.
  drag_once $((L + 162)) $((T + 18)) 162 18
  wait_overlay_at 0 0 "dragged by its top band"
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
    wait_placed "$dialog"
    eventually pointer_goes_to $((wx + ww / 2)) $((wy + wh / 2)) "$dialog" ||
      fail "the spirals dialog does not take the pointer over the full-screen overlay"
    xdotool mousemove 3000 2000
    no_guide_over() { [ "$(red_in "$WORK/shot.png" "$1")" = 0 ]; }
    screen_shows no_guide_over "${ww}x$wh+$wx+$wy" ||
      fail "$(red_in "$WORK/shot.png" "${ww}x$wh+$wx+$wy") red pixels of guides show over the spirals dialog"
  fi

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "full-screen guides: ok"

#!/usr/bin/env bash
# Under openbox the overlay leaves out what shows of the program's windows at
# every moment: a dialog dragged by its title bar shows no guide while the
# button is still held (openbox tells the dialog nothing until it is let
# go), and the control window under another program's window cuts no hole
# in the guides over that window. With a compositing manager and without.
source "$(dirname "$0")/lib.sh"

for mode in composited bare; do
  start_x 1920x1080 "$([ $mode = bare ] && echo bare)"
  start_wm
  start_program
  sleep 2
  find_control_window

  # The overlay over most of the screen, at 100,60 to 1819,1019: its golden
  # lines cross at 756,426, 1162,426, 756,652 and 1162,652.
  drag $((L + 162)) $((T + 18)) $((100 - L)) $((60 - T))
  drag $((100 + 323)) $((60 + 199)) $((1819 - 100 - 323)) $((1019 - 60 - 199))
  screenshot 0.8
  expect_pixel 756 426 FF0000 "a crossing of the golden lines"

  # The spirals dialog, dragged by its title bar over the crossing at 756,426,
  # the button held.
  xdotool mousemove $((cx + 54 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "Select Spirals")
  frame=$(top_level_of "$dialog")
  window_place "$frame"
  title_x=$((wx + 40))
  title_y=$((wy + 8))
  to_x=$((680 + 40))
  to_y=$((380 + 8))
  xdotool mousemove "$title_x" "$title_y"
  sleep 0.3
  xdotool mousedown 1
  for i in $(seq 20); do
    xdotool mousemove $((title_x + (to_x - title_x) * i / 20)) $((title_y + (to_y - title_y) * i / 20))
    sleep 0.03
  done
  screenshot 0.8
  cp "$WORK/shot.png" "$WORK/held.png"
  window_place "$frame"
  [ "$wx,$wy" = "680,380" ] || { xdotool mouseup 1; fail "$mode: the dialog's frame is at $wx,$wy while held, not at 680,380"; }
  got=$(red_in "$WORK/shot.png" "${ww}x$wh+$wx+$wy")
  [ "$got" = 0 ] || { xdotool mouseup 1; fail "$mode: $got guide pixels show over the dialog while it is dragged"; }
  xdotool mouseup 1
  # Once let go the screen is what it was with the button held: no guide was
  # missing where the dialog had been.
  screenshot 0.8
  cp "$WORK/shot.png" "$WORK/released.png"
  got=$(differing held released)
  [ "$got" = 0 ] || fail "$mode: $got pixels change as the dragged dialog is let go"
  key_and_let_go "$dialog" Escape

  # Another program's window kept above, raised over the control window's
  # left part, where the golden lines cross at 756,652: the guides over it are
  # those it has with the control window away.
  find_control_window
  control_frame=$(top_level_of "$control")
  wmctrl -i -r "$control_frame" -e "0,700,620,-1,-1"
  sleep 0.5
  window_place "$control_frame"
  fx=$wx; fy=$wy; fw=$ww; fh=$wh
  [ "$fx,$fy" = "700,620" ] || fail "$mode: the control window went to $fx,$fy, not 700,620"
  start_click_target $((fx - 100)) $((fy - 40)) 260 $((fh + 80))
  target=$(wait_window "click target")
  wmctrl -i -r "$target" -b add,above
  wmctrl -i -a "$target"
  park_pointer
  screenshot 0.8
  window_place "$target"
  target_area="${ww}x$wh+$wx+$wy"
  [ "$(pixel $((fx + 20)) $((fy + fh / 2)))" != "$(pixel $((fx + 200)) $((fy + fh / 2)))" ] ||
    fail "$mode: the blue window does not cover the control window's left part"
  convert "$WORK/shot.png" -crop "$target_area" +repage "$WORK/covering.png"
  wmctrl -i -r "$control_frame" -e "0,1500,900,-1,-1"
  park_pointer
  screenshot 0.8
  window_place "$control_frame"
  [ "$wx,$wy" != "$fx,$fy" ] || fail "$mode: the control window did not move away"
  convert "$WORK/shot.png" -crop "$target_area" +repage "$WORK/alone.png"
  [ "$(red_in "$WORK/shot.png" "$target_area")" -gt 0 ] || fail "$mode: no guide shows over the blue window"
  got=$(differing covering alone)
  [ "$got" = 0 ] || fail "$mode: $got pixels of the guides over the blue window differ with the control window under it"

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "own windows as they show: ok"

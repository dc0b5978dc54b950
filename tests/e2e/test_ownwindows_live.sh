#!/usr/bin/env bash
# Under openbox the overlay leaves out what shows of the program's windows at
# every moment: a dialog dragged by its title bar shows no guide while the
# button is still held (openbox tells the dialog nothing until it is let
# go), and the control window under another program's window cuts no hole
# in the guides over that window. With a compositing manager and without.
source "$(dirname "$0")/lib.sh"

# Whether the frame stands at x,y.
frame_at() { window_place "$1" && [ "$wx,$wy" = "$2" ]; }
# Whether no guide shows in the area (WxH+X+Y) of the last screenshot.
no_guide_in() { [ "$(red_in "$WORK/shot.png" "$1")" = 0 ]; }
# Whether the area of the last screenshot, kept as NAME.png, shows as REF.png.
area_as() { convert "$WORK/shot.png" -crop "$1" +repage "$WORK/$2.png" && [ "$(differing "$2" "$3")" = 0 ]; }
# Whether the blue window shows over the control window's left part, not
# over its right.
blue_over_left() { [ "$(pixel $((fx + 20)) $((fy + fh / 2)))" != "$(pixel $((fx + 200)) $((fy + fh / 2)))" ]; }

for mode in composited bare; do
  start_x 1920x1080 "$([ $mode = bare ] && echo bare)"
  start_wm
  start_program
  find_control_window

  overlay_over_most_of_screen "$mode"
  screenshot
  expect_pixel 756 426 FF0000 "a crossing of the golden lines"

  # The spirals dialog, dragged by its title bar over the crossing at 756,426,
  # the button held, at a hand's pace.
  xdotool mousemove $((cx + 54 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "Select Spirals")
  frame=$(top_level_of "$dialog")
  wait_placed "$frame"
  # Held by the middle of its title bar, however high the title's font
  # makes it.
  frame_extents "$dialog"
  title_x=$((wx + ww / 2))
  title_y=$((wy + top / 2))
  to_x=$((680 + ww / 2))
  to_y=$((380 + top / 2))
  xdotool mousemove "$title_x" "$title_y"
  sleep 0.3
  xdotool mousedown 1
  for i in $(seq 20); do
    xdotool mousemove $((title_x + (to_x - title_x) * i / 20)) $((title_y + (to_y - title_y) * i / 20))
    sleep 0.03
  done
  eventually frame_at "$frame" 680,380 || { xdotool mouseup 1; fail "$mode: the dialog's frame is at $wx,$wy while held, not at 680,380"; }
  held_area="${ww}x$wh+$wx+$wy"
  screen_shows no_guide_in "$held_area" ||
    { xdotool mouseup 1; fail "$mode: $(red_in "$WORK/shot.png" "$held_area") guide pixels show over the dialog while it is dragged"; }
  cp "$WORK/shot.png" "$WORK/held.png"
  xdotool mouseup 1
  # Once let go the screen is what it was with the button held: no guide was
  # missing where the dialog had been. Screenshots for two seconds all
  # show it so, whenever the program hears of the dialog's new place.
  until=$((SECONDS + 2))
  while [ "$SECONDS" -lt "$until" ]; do
    screenshot
    cp "$WORK/shot.png" "$WORK/released.png"
    got=$(differing held released)
    [ "$got" = 0 ] || fail "$mode: $got pixels change as the dragged dialog is let go"
  done
  # Closed with the keyboard, which the control window took as the pointer
  # crossed it.
  xdotool windowactivate --sync "$dialog"
  key_and_let_go "$dialog" Escape
  wait_gone "$dialog" "$mode: the spirals dialog, Escape typed,"

  # Another program's window kept above, over where the control window's
  # left part will lie, where the golden lines cross at 756,652: with the
  # control window away it shows the guides over it; with the control
  # window under it, the same.
  find_control_window
  control_frame=$(top_level_of "$control")
  wmctrl -i -r "$control_frame" -e "0,1500,900,-1,-1"
  eventually frame_at "$control_frame" 1500,900 || fail "$mode: the control window went to $wx,$wy, not 1500,900"
  fx=700; fy=620; fw=$ww; fh=$wh
  start_click_target $((fx - 100)) $((fy - 40)) 260 $((fh + 80))
  target=$CLICK_TARGET
  wmctrl -i -r "$target" -b add,above
  wmctrl -i -a "$target"
  park_pointer
  window_place "$target"
  target_area="${ww}x$wh+$wx+$wy"
  settled_screenshot "$target_area"
  cp "$WORK/settled.png" "$WORK/alone.png"
  [ "$(red_in "$WORK/shot.png" "$target_area")" -gt 0 ] || fail "$mode: no guide shows over the blue window"
  wmctrl -i -r "$control_frame" -e "0,$fx,$fy,-1,-1"
  eventually frame_at "$control_frame" "$fx,$fy" || fail "$mode: the control window went to $wx,$wy, not $fx,$fy"
  park_pointer
  screen_shows blue_over_left || fail "$mode: the blue window does not cover the control window's left part"
  screen_shows area_as "$target_area" covering alone ||
    fail "$mode: $(differing covering alone) pixels of the guides over the blue window differ with the control window under it"

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "own windows as they show: ok"

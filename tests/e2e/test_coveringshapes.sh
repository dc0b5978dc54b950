#!/usr/bin/env bash
# Under openbox, another program's window over the control window hides it
# only where it shows: a shaped window by its shape, a window with an alpha
# channel, blended by a compositing manager, where it takes clicks less the
# shadow it names. Where the control window shows through, no guide shows
# and the pointer goes to it; over what the other window shows, the guides
# show as everywhere. Without a compositing manager a window with an alpha
# channel shows whole.
source "$(dirname "$0")/lib.sh"

window_at() {
  window_place "$1"
  [ "$wx,$wy" = "$2,$3" ]
}

# Moves another program's window (its frame: with no decorations, the window
# itself) to x, y and waits until it is there.
move_cover() {
  wmctrl -i -r "$cover" -e "0,$1,$2,-1,-1"
  eventually window_at "$cover" "$1" "$2" || fail "$mode: the $kind window went to $wx,$wy, not $1,$2"
}

crop_content() { convert "$WORK/shot.png" -crop "${content_w}x$content_h+$content_x+$content_y" +repage "$WORK/$1.png"; }

# Shows a window of this kind (its left, top, width, height and side follow)
# away from the control window, then over it at left, top. Sets cover;
# keeps the control window's content as it shows with the other window on
# the screen (and the focus moved to it) in $WORK/alone.png.
show_cover() {
  kind=$1
  "$BUILD_DIR/e2e_coverwindow" "$kind" 1300 100 "$4" "$5" "$6" above >"$WORK/cover.log" 2>&1 &
  COVER_PID=$!
  PIDS+=("$COVER_PID")
  cover=$(top_level_of "$(wait_window "cover window")")
  park_pointer
  settled_screenshot "${content_w}x$content_h+$content_x+$content_y"
  crop_content alone
  move_cover "$2" "$3"
}

stop_cover() {
  kill "$COVER_PID"
  wait_gone "$cover" "the $kind window"
}

# Whether the last screenshot shows the control window's content within the
# area (WxH+X+Y, on the screen) as it was before the other window came.
shows_through() {
  local area=$1 x y
  IFS=+ read -r _ x y <<<"$area"
  convert "$WORK/alone.png" -crop "${area%%+*}+$((x - content_x))+$((y - content_y))" +repage "$WORK/expected.png"
  convert "$WORK/shot.png" -crop "$area" +repage "$WORK/seen.png"
  [ "$(differing expected seen)" = 0 ]
}
expect_shows_through() {
  screen_shows shows_through "$1" || fail "$mode: $(differing expected seen) pixels of the control window differ $2"
}

for mode in composited bare; do
  start_x 1920x1080 "$([ $mode = bare ] && echo bare)"
  start_wm
  start_program
  find_control_window

  # A golden line runs down at x 756.
  overlay_over_most_of_screen "$mode"
  expect_pixel 756 70 FF0000 "the golden line"

  # The control window with that line across its menu bar.
  control_frame=$(top_level_of "$control")
  wmctrl -i -r "$control_frame" -e "0,700,600,-1,-1"
  eventually window_at "$control_frame" 700 600 || fail "$mode: the control window went to $wx,$wy, not 700,600"
  window_place "$control"
  content_x=$wx content_y=$wy content_w=$ww content_h=$wh

  # A frame six pixels wide, its middle over the menu bar.
  show_cover ring 736 $((content_y - 6)) 200 50 6
  expect_shows_through "188x$((38 - 6))+742+$content_y" "in the shaped window's middle"
  expect_pixel 756 $((content_y - 3)) FF0000 "a guide over the shaped window's frame"
  got=$(window_under_pointer 756 $((content_y + 12)))
  [ "$got" = "$control_frame" ] || fail "$mode: the pointer in the shaped window's middle goes to $got, not the control window"
  stop_cover

  # A shadow 20 pixels wide, its left side over the menu bar.
  show_cover margin 746 $((content_y - 20)) 200 80 20
  if [ "$mode" = composited ]; then
    expect_shows_through "20x20+746+$content_y" "in the shadow of a window with an alpha channel"
  else
    expect_pixel 756 $((content_y + 10)) FF0000 "a guide over an unblended window's margin"
  fi
  stop_cover

  # Opaque in a frame six pixels wide, transparent and taking no clicks in
  # its middle.
  show_cover hollow 736 $((content_y - 6)) 200 50 6
  if [ "$mode" = composited ]; then
    expect_shows_through "188x$((38 - 6))+742+$content_y" "in the middle of a window with an alpha channel"
    expect_pixel 756 $((content_y - 3)) FF0000 "a guide over the frame of a window with an alpha channel"
  else
    expect_pixel 756 $((content_y + 10)) FF0000 "a guide over an unblended window's middle"
  fi
  stop_cover

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "covering shapes: ok"

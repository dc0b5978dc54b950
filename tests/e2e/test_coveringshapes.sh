#!/usr/bin/env bash
# Under openbox, another program's window over the control window hides it
# only where it shows: a shaped window by its shape, a window with an alpha
# channel, blended by a compositing manager, where it takes clicks less the
# shadow it names. Where the control window shows through, no guide shows
# and the pointer goes to it; over what the other window shows, the guides
# show as everywhere. Without a compositing manager a window with an alpha
# channel shows whole.
source "$(dirname "$0")/lib.sh"

# Moves another program's window (its frame: with no decorations, the window
# itself) to x, y and waits until it is there.
move_cover() {
  wmctrl -i -r "$cover" -e "0,$1,$2,-1,-1"
  for _ in $(seq 50); do
    window_place "$cover"
    [ "$wx,$wy" = "$1,$2" ] && return 0
    sleep 0.1
  done
  fail "$mode: the $kind window went to $wx,$wy, not $1,$2"
}

# Shows a window of this kind away from the control window, then over it at
# x, y. Sets cover; keeps the control window's content as it shows with the
# other window on the screen in $WORK/alone.png.
show_cover() {
  kind=$1
  "$BUILD_DIR/e2e_coverwindow" "$kind" 1300 100 "$4" "$5" "$6" above >"$WORK/cover.log" 2>&1 &
  COVER_PID=$!
  PIDS+=("$COVER_PID")
  cover=$(wait_window "cover window")
  cover=$(top_level_of "$cover")
  park_pointer
  settle
  move_cover "$2" "$3"
}

stop_cover() {
  kill "$COVER_PID"
  for _ in $(seq 50); do xdotool search --onlyvisible --name "cover window" >/dev/null 2>&1 || return 0; sleep 0.1; done
  fail "$mode: the $kind window did not go"
}

# Polls until the control window's content stops changing (it may take a
# moment to show that it lost the focus), and keeps it in $WORK/alone.png.
settle() {
  local got
  screenshot 0.2
  crop_content alone
  for _ in $(seq 20); do
    mv "$WORK/alone.png" "$WORK/before.png"
    screenshot 0.2
    crop_content alone
    got=$(differing before alone)
    [ "$got" = 0 ] && return 0
  done
  fail "$mode: the control window keeps changing"
}

crop_content() { convert "$WORK/shot.png" -crop "${content_w}x$content_h+$content_x+$content_y" +repage "$WORK/$1.png"; }

# Polls until the control window's content within the area (WxH+X+Y, on
# the screen) shows as it did before the other window came over it.
expect_shows_through() {
  local area=$1 name=$2 got
  local crop="${area%%+*}+$(($(cut -d+ -f2 <<<"$area") - content_x))+$(($(cut -d+ -f3 <<<"$area") - content_y))"
  convert "$WORK/alone.png" -crop "$crop" +repage "$WORK/expected.png"
  for _ in $(seq 20); do
    screenshot 0.2
    convert "$WORK/shot.png" -crop "$area" +repage "$WORK/seen.png"
    got=$(differing expected seen)
    [ "$got" = 0 ] && return 0
  done
  fail "$mode: $got pixels of the control window differ $name"
}

# Polls until a guide shows at x, y.
expect_guide() {
  for _ in $(seq 20); do
    screenshot 0.2
    [ "$(pixel "$1" "$2")" = FF0000 ] && return 0
  done
  fail "$mode: no guide at $1,$2 over $3"
}

for mode in composited bare; do
  start_x 1920x1080 "$([ $mode = bare ] && echo bare)"
  start_wm
  start_program
  sleep 2
  find_control_window

  # The overlay over most of the screen, at 100,60 to 1819,1019: a golden
  # line runs down at x 756.
  drag $((L + 162)) $((T + 18)) $((100 - L)) $((60 - T))
  drag $((100 + 323)) $((60 + 199)) $((1819 - 100 - 323)) $((1019 - 60 - 199))
  screenshot 0.8
  expect_pixel 756 70 FF0000 "the golden line"

  # The control window with that line across its menu bar.
  control_frame=$(top_level_of "$control")
  wmctrl -i -r "$control_frame" -e "0,700,600,-1,-1"
  for _ in $(seq 50); do window_place "$control_frame"; [ "$wx,$wy" = "700,600" ] && break; sleep 0.1; done
  [ "$wx,$wy" = "700,600" ] || fail "$mode: the control window went to $wx,$wy, not 700,600"
  window_place "$control"
  content_x=$wx content_y=$wy content_w=$ww content_h=$wh

  # A frame six pixels wide, its middle over the menu bar.
  show_cover ring 736 $((content_y - 6)) 200 50 6
  expect_shows_through "188x$((38 - 6))+742+$content_y" "in the shaped window's middle"
  expect_guide 756 $((content_y - 3)) "the shaped window's frame"
  got=$(window_under_pointer 756 $((content_y + 12)))
  [ "$got" = "$control_frame" ] || fail "$mode: the pointer in the shaped window's middle goes to $got, not the control window"
  stop_cover

  # A shadow 20 pixels wide, its left side over the menu bar.
  show_cover margin 746 $((content_y - 20)) 200 80 20
  if [ "$mode" = composited ]; then
    expect_shows_through "20x20+746+$content_y" "in the shadow of a window with an alpha channel"
  else
    expect_guide 756 $((content_y + 10)) "an unblended window's margin"
  fi
  stop_cover

  # Opaque in a frame six pixels wide, transparent and taking no clicks in
  # its middle.
  show_cover hollow 736 $((content_y - 6)) 200 50 6
  if [ "$mode" = composited ]; then
    expect_shows_through "188x$((38 - 6))+742+$content_y" "in the middle of a window with an alpha channel"
    expect_guide 756 $((content_y - 3)) "the frame of a window with an alpha channel"
  else
    expect_guide 756 $((content_y + 10)) "an unblended window's middle"
  fi
  stop_cover

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$mode: the program ended"
  stop_session
done
echo "covering shapes: ok"

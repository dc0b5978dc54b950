#!/usr/bin/env bash
# Under picom with its sample configuration (shadows on), nothing is drawn
# around the overlay: no shadow, and nothing of the transparent margin its
# window has beyond the overlay, before and after a resize. Its dimension
# labels, partly transparent, look the same however often the window is
# drawn again, and a saved picture shows them as the screen does.
source "$(dirname "$0")/lib.sh"

start_x 1920x1080 bare
# Its xrender backend without vsync runs on Xvfb, which has neither GL nor vsync.
picom --config /usr/share/doc/picom/examples/picom.sample.conf --backend xrender --no-vsync \
  >"$WORK/picom.log" 2>&1 &
PIDS+=($!)
eventually compositing_manager_runs picom || fail "picom did not start: $(cat "$WORK/picom.log")"
start_program
find_control_window

# The bare screen beside each edge of a w x h overlay, and across its
# window's margin, once the overlay has faded in at that size (its grid's
# bottom-right corner full red).
expect_nothing_around() {
  local w=$1 h=$2 x y
  screenshot
  expect_pixel $((L + w - 1)) $((T + h - 1)) FF0000 "the ${w}x$h grid's corner"
  for x in $((L - 4)) $((L + w + 3)) $((L + w + 40)); do
    expect_pixel "$x" $((T + h / 2)) 808080 "beside the ${w}x$h overlay"
  done
  for y in $((T - 4)) $((T + h + 3)) $((T + h + 30)); do
    expect_pixel $((L + w / 2)) "$y" 808080 "above or below the ${w}x$h overlay"
  done
  expect_pixel $((L + w + 20)) $((T + h + 20)) 808080 "below the ${w}x$h overlay's right corner"
}

expect_nothing_around 324 200
xdotool mousemove $((cx + 200)) "$strip"
xdotool key --window "$control" Right Right Right Down Down
expect_nothing_around 327 202

# Labels on, which widen the overlay's frame for them, then a transparency
# step, which draws the grid over the picture as it stands.
overlay_rect || fail "no overlay window"
unlabelled="$ox $oy $ow $oh"
reshaped() { overlay_rect && [ "$ox $oy $ow $oh" != "$unlabelled" ]; }
xdotool mousemove $((cx + 27 * 8 + 14)) "$strip" click 1
eventually reshaped || fail "the overlay stays at $unlabelled with its labels on"
xdotool mousemove $((cx + 27 * 5 + 14)) "$strip" click 4
park_pointer
area="${ow}x$oh+$ox+$oy"
partly_transparent() { ! pixel_is "$@" 808080 && ! pixel_is "$@" FF0000; }
screen_shows partly_transparent $((ox + 28)) $((oy + oh / 2)) ||
  fail "the grid's left edge is $(pixel $((ox + 28)) $((oy + oh / 2))), not partly transparent"
settled_screenshot "$area"
cp "$WORK/settled.png" "$WORK/labels.png"

# Whether the overlay's area in the last screenshot, kept as $WORK/NAME.png,
# shows as it did in labels.png.
overlay_as_labels() { convert "$WORK/shot.png" -crop "$area" +repage "$WORK/$1.png" && [ "$(differing labels "$1")" = 0 ]; }
covered() { ! overlay_as_labels "$1"; }
# The overlay's area shows as it did in labels.png, kept as NAME.png: the
# second argument tells after what.
expect_labels_picture() {
  screen_shows overlay_as_labels "$1" || fail "$(differing labels "$1") pixels of the overlay changed $2"
}

# A dialog over the overlay, opened and closed, changes none of its pixels.
open_border_dialog
xdotool windowmove --sync "$dialog" $((ox + 10)) $((oy + 10))
screen_shows covered over-dialog || fail "the border dialog does not show over the overlay"
key_and_let_go "$dialog" Escape
wait_gone "$dialog" "the border dialog, Escape typed,"
park_pointer
expect_labels_picture after-dialog "as a dialog opened and closed over it"

# Saved, the picture is the screen.
save_through_button $((cx + 270 + 14)) "$strip" "$WORK/saved"
park_pointer
expect_labels_picture screen "with the save"
differ=$(differing saved screen)
[ "$differ" = 0 ] || fail "$differ pixels of the saved picture differ from the screen"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "picom: ok"

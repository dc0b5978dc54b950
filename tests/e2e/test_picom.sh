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
sleep 1
kill -0 "${PIDS[-1]}" 2>/dev/null || fail "picom did not start: $(cat "$WORK/picom.log")"
start_program
sleep 2
find_control_window

# The bare screen beside each edge of a w x h overlay, and across its window's margin.
expect_nothing_around() {
  local w=$1 h=$2 x y
  screenshot 0.8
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
sleep 0.3
xdotool key --window "$control" Right Right Right Down Down
expect_nothing_around 327 202

# Labels on, then a transparency step, which draws the grid over the
# picture as it stands.
xdotool mousemove $((cx + 27 * 8 + 14)) "$strip" click 1
sleep 0.3
xdotool mousemove $((cx + 27 * 5 + 14)) "$strip" click 4
park_pointer
screenshot 0.8
overlay_rect
area="${ow}x$oh+$ox+$oy"
convert "$WORK/shot.png" -crop "$area" +repage "$WORK/labels.png"
line=$(pixel $((ox + 28)) $((oy + oh / 2)))
[ "$line" != 808080 ] && [ "$line" != FF0000 ] || fail "the grid's left edge is $line, not partly transparent"

# A dialog over the overlay, opened and closed, changes none of its pixels.
xdotool mousemove $((cx + 81 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
dialog=$(wait_window "Set Border Width in Pixels")
xdotool windowmove --sync "$dialog" $((ox + 10)) $((oy + 10))
sleep 0.5
key_and_let_go "$dialog" Escape
park_pointer
screenshot 0.8
convert "$WORK/shot.png" -crop "$area" +repage "$WORK/after-dialog.png"
differ=$(differing labels after-dialog)
[ "$differ" = 0 ] || fail "$differ pixels of the overlay changed as a dialog opened and closed over it"

# Saved, the picture is the screen.
save_through_button $((cx + 270 + 14)) "$strip" "$WORK/saved"
park_pointer
screenshot 0.8
convert "$WORK/shot.png" -crop "$area" +repage "$WORK/screen.png"
differ=$(differing labels screen)
[ "$differ" = 0 ] || fail "$differ pixels of the overlay changed with the save"
differ=$(differing saved screen)
[ "$differ" = 0 ] || fail "$differ pixels of the saved picture differ from the screen"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "picom: ok"

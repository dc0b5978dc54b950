# Sourced by the end-to-end tests of the program's own windows over the
# overlay, which stays above every other program's window: with the overlay
# under them, the control window and a non-modal dialog show whole, with no
# guide or band over them, and take every click in their area.
#   own_windows_over_overlay wm|none [bare]
# runs it under openbox or no window manager, and with the compositing
# manager or without one (bare).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Every point of a grid of points across a window's area takes the
# pointer to that window.
expect_takes_pointer() {
  local name=$1 top=$2 x0=$3 y0=$4 w=$5 h=$6 i j got
  for i in 0 1 2 3 4; do
    for j in 0 1 2 3 4; do
      got=$(window_under_pointer $((x0 + 2 + (w - 4) * i / 4)) $((y0 + 2 + (h - 4) * j / 4)))
      [ "$got" = "$top" ] || fail "the pointer at $((x0 + 2 + (w - 4) * i / 4)),$((y0 + 2 + (h - 4) * j / 4)) goes to window $got, not the $name ($top)"
    done
  done
}

# The screen's pixels in an area, kept as a picture.
crop() { convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage "$WORK/$5.png"; }

own_windows_over_overlay() {
  local manager=$1 compositing=${2:-} i got bottom
  start_x 1920x1080 "$compositing"
  [ "$manager" = wm ] && start_wm
  start_program
  sleep 2
  find_control_window
  local control_top border_button
  control_top=$(top_level_of "$control")
  window_place "$control_top"
  local fx=$wx fy=$wy fw=$ww fh=$wh
  border_button=$((cx + 81 + 14))

  # The control window's content as it shows with nothing over it (its
  # frame's colours change as it is activated or not).
  park_pointer
  screenshot 0.8
  window_place "$control"
  local content="$ww $wh $wx $wy"
  crop $wx $wy $ww $wh control-alone

  # The border button's wheel grows the overlay until its bottom band lies
  # across the button row.
  xdotool mousemove "$border_button" "$strip"
  for _ in $(seq 20); do
    overlay_rect
    bottom=$((oy + oh))
    [ "$bottom" -gt "$strip" ] && [ $((bottom - 12)) -le "$strip" ] && break
    [ "$bottom" -le "$strip" ] || fail "the overlay's bottom went past the button row, to $bottom"
    xdotool click --repeat $((strip + 6 - bottom)) --delay 10 4
    sleep 0.5
  done
  [ "$bottom" -gt "$strip" ] && [ $((bottom - 12)) -le "$strip" ] ||
    fail "the border button's wheel did not bring the overlay's band to the button row (bottom $bottom)"
  [ "$ox" -lt "$fx" ] && [ $((ox + ow)) -gt $((fx + fw)) ] || fail "the overlay ($ox+$ow) is not wider than the control window"

  for i in $(seq 0 11); do
    got=$(window_under_pointer $((cx + 27 * i + 14)) "$strip")
    [ "$got" = "$control_top" ] || fail "button $i's pointer goes to window $got, not the control window ($control_top)"
  done
  expect_takes_pointer "control window" "$control_top" $fx $fy $fw $fh
  park_pointer
  screenshot 0.8
  read -r ww wh wx wy <<<"$content"
  crop $wx $wy $ww $wh control-over
  got=$(differing control-alone control-over)
  [ "$got" = 0 ] || fail "$got pixels of the control window differ with the overlay's band under it"
  [ "$(pixel $((fx - 3)) "$strip")" != 808080 ] || fail "no band beside the control window"

  # A capture shows the screen under the overlay as it stands: the band and
  # guides, and the control window where it lies over them. Its button row
  # is left out of the comparison: the copy button shows the pointer over
  # it in the picture, and not once the pointer is away (or a tooltip would
  # have come over the band).
  xdotool mousemove $((cx + 297 + 14)) "$strip" click 1
  for _ in $(seq 50); do "$BUILD_DIR/e2e_clipboardimage" "$WORK/copied.png" 2>/dev/null && break; sleep 0.1; done
  [ -s "$WORK/copied.png" ] || fail "no picture on the clipboard"
  park_pointer
  screenshot 0.8
  crop $ox $oy $ow $oh overlay-area
  [ "$(identify -format '%wx%h' "$WORK/copied.png")" = "${ow}x$oh" ] || fail "the copied picture is not ${ow}x$oh"
  local buttons="rectangle $((cx - ox)),$((strip - 14 - oy)) $((cx + 324 - ox)),$((strip + 13 - oy))"
  convert "$WORK/copied.png" -fill black -draw "$buttons" "$WORK/copied-rest.png"
  convert "$WORK/overlay-area.png" -fill black -draw "$buttons" "$WORK/overlay-area-rest.png"
  got=$(differing copied-rest overlay-area-rest)
  [ "$got" = 0 ] || fail "$got pixels of the copied picture differ from the screen"
  mv "$WORK/copied.png" "$WORK/copied-before.png"

  # The border button still works: its wheel back shrinks the overlay by a
  # pixel a notch on each side, a click steps the border, a Ctrl-click opens
  # its dialog.
  xdotool mousemove "$border_button" "$strip" click --repeat 20 --delay 10 5
  sleep 0.8
  overlay_rect
  [ $((oy + oh)) = $((bottom - 20)) ] || fail "20 notches back left the overlay's bottom at $((oy + oh)), not $((bottom - 20))"
  bottom=$((oy + oh))
  xdotool click 1
  sleep 0.8
  overlay_rect
  [ $((oy + oh)) != "$bottom" ] || fail "a click on the border button did not step the border"
  xdotool keydown ctrl click 1 keyup ctrl
  local dialog
  dialog=$(wait_window "Set Border Width in Pixels")
  key_and_let_go "$dialog" Escape
  sleep 0.5

  # A non-modal dialog opened where the overlay lies: the spirals'.
  xdotool mousemove $((cx + 54 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "Select Spirals")
  local dialog_top
  dialog_top=$(top_level_of "$dialog")
  window_place "$dialog_top"
  local dx=$wx dy=$wy dw=$ww dh=$wh
  window_place "$dialog"
  local inside_x=$wx inside_y=$wy inside_w=$ww inside_h=$wh
  park_pointer
  screenshot 0.8
  crop $inside_x $inside_y $inside_w $inside_h dialog-first
  # Alone: the overlay away from it, far right.
  overlay_rect
  drag $((ox + ow / 2)) $((oy + 18)) $((1900 - ox - ow)) 0
  park_pointer
  screenshot 0.8
  crop $inside_x $inside_y $inside_w $inside_h dialog-alone
  got=$(differing dialog-alone dialog-first)
  [ "$got" = 0 ] || fail "$got pixels of the spirals dialog differ with the overlay under it as it opened"

  # The overlay dragged over the dialog's middle, its left edge there.
  overlay_rect
  drag $((ox + ow / 2)) $((oy + 18)) $((dx + dw / 2 - ox)) $((dy + dh / 2 - oh / 2 - oy))
  overlay_rect
  [ "$ox" = $((dx + dw / 2)) ] || fail "the overlay was dragged to $ox, not over the dialog's middle"
  park_pointer
  screenshot 0.8
  crop $inside_x $inside_y $inside_w $inside_h dialog-over
  got=$(differing dialog-alone dialog-over)
  [ "$got" = 0 ] || fail "$got pixels of the spirals dialog differ with the overlay over its middle"
  [ "$(pixel $((dx + dw + 2)) $((oy + 18)))" != 808080 ] || fail "no overlay beside the spirals dialog"
  expect_takes_pointer "spirals dialog" "$dialog_top" $dx $dy $dw $dh
  # Its lower-right clockwise box, under the overlay's guides, takes the click.
  xdotool mousemove $((inside_x + 224)) $((inside_y + 63)) click 1
  park_pointer
  screenshot 0.8
  crop $inside_x $inside_y $inside_w $inside_h dialog-ticked
  [ "$(differing dialog-over dialog-ticked)" != 0 ] || fail "a click on a box of the spirals dialog changed nothing"

  # The Edit menu dropped over the overlay, its Copy Image taken by the
  # keyboard: the menu is gone from the picture, and the guides where it
  # lay are in it, as the screen shows them.
  key_and_let_go "$dialog" Escape
  xdotool mousemove $((cx + 45)) $((cy + 10)) click 1
  sleep 0.5
  rm -f "$WORK/copied.png"
  xdotool key Up Up Up Up Return
  for _ in $(seq 50); do
    "$BUILD_DIR/e2e_clipboardimage" "$WORK/copied.png" 2>/dev/null &&
      ! cmp -s "$WORK/copied.png" "$WORK/copied-before.png" && break
    sleep 0.1
  done
  park_pointer
  screenshot 0.8
  overlay_rect
  crop $ox $oy $ow $oh overlay-area
  got=$(differing copied overlay-area)
  [ "$got" = 0 ] || fail "$got pixels of the picture copied through the menu differ from the screen"

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
}

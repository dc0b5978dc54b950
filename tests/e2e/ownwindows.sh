# Sourced by the end-to-end tests of the program's own windows over the
# overlay, which stays above every other program's window: with the overlay
# under them, the control window and a non-modal dialog show whole, with no
# guide or band over them, and take every click in their area.
#   own_windows_over_overlay wm|none [bare]
# runs it under openbox or no window manager, and with the compositing
# manager or without one (bare).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# Every point of a grid of points across a window's area takes the
# pointer to that window (once the X server has the program's latest
# regions), but where another window given (x y w h) lies.
expect_takes_pointer() {
  local name=$1 top=$2 x0=$3 y0=$4 w=$5 h=$6 i j x y
  local -a other=("${@:7}")
  for i in 0 1 2 3 4; do
    for j in 0 1 2 3 4; do
      x=$((x0 + 2 + (w - 4) * i / 4)) y=$((y0 + 2 + (h - 4) * j / 4))
      [ "${#other[@]}" = 0 ] || [ "$x" -lt "${other[0]}" ] || [ "$x" -ge $((other[0] + other[2])) ] ||
        [ "$y" -lt "${other[1]}" ] || [ "$y" -ge $((other[1] + other[3])) ] || continue
      eventually pointer_goes_to "$x" "$y" "$top" ||
        fail "the pointer at $x,$y goes to window $(window_under_pointer "$x" "$y"), not the $name ($top)"
    done
  done
}

# The screen's pixels in an area, kept as a picture.
crop() { convert "$WORK/shot.png" -crop "$3x$4+$1+$2" +repage "$WORK/$5.png"; }
# Whether the area x y w h of the last screenshot, kept as NAME.png, shows
# as the picture REF.png.
crop_matches() { crop "$1" "$2" "$3" "$4" "$5" && [ "$(differing "$5" "$6")" = 0 ]; }
crop_differs() { crop "$1" "$2" "$3" "$4" "$5" && [ "$(differing "$5" "$6")" != 0 ]; }
# The area x y w h as it shows once at rest, kept as NAME.png.
crop_settled() { settled_screenshot "$3x$4+$1+$2" && cp "$WORK/settled.png" "$WORK/$5.png"; }

# The overlay's bottom edge, as the X server holds its shape.
overlay_bottom() { overlay_rect && echo $((oy + oh)); }
bottom_at() { [ "$(overlay_bottom)" = "$1" ]; }
bottom_left() { [ "$(overlay_bottom)" != "$1" ]; }
overlay_left_at() { overlay_rect && [ "$ox" = "$1" ]; }
# A new picture on the clipboard, unlike copied-before.png.
copied_anew() {
  "$BUILD_DIR/e2e_clipboardimage" "$WORK/copied.png" 2>/dev/null && ! cmp -s "$WORK/copied.png" "$WORK/copied-before.png"
}
# The copied picture is the screen under the overlay, the control window's
# button row left out.
copy_is_screen() {
  crop $ox $oy $ow $oh overlay-area
  convert "$WORK/copied.png" -fill black -draw "$buttons" "$WORK/copied-rest.png"
  convert "$WORK/overlay-area.png" -fill black -draw "$buttons" "$WORK/overlay-area-rest.png"
  [ "$(differing copied-rest overlay-area-rest)" = 0 ]
}

own_windows_over_overlay() {
  local manager=$1 compositing=${2:-} i bottom notches
  start_x 1920x1080 "$compositing"
  [ "$manager" = wm ] && start_wm
  start_program
  find_control_window
  local control_top border_button
  control_top=$(top_level_of "$control")
  window_place "$control_top"
  local fx=$wx fy=$wy fw=$ww fh=$wh
  border_button=$((cx + 81 + 14))

  # The control window's content as it shows with nothing over it (its
  # frame's colours change as it is activated or not).
  park_pointer
  window_place "$control"
  local content="$wx $wy $ww $wh"
  crop_settled $content control-alone

  # The border button's wheel grows the overlay, a pixel a notch on each
  # side, until its bottom band lies across the button row.
  xdotool mousemove "$border_button" "$strip"
  for _ in $(seq 20); do
    bottom=$(overlay_bottom)
    [ "$bottom" -gt "$strip" ] && [ $((bottom - 12)) -le "$strip" ] && break
    [ "$bottom" -le "$strip" ] || fail "the overlay's bottom went past the button row, to $bottom"
    notches=$((strip + 6 - bottom))
    xdotool click --repeat "$notches" --delay 10 4
    eventually bottom_at $((bottom + notches)) ||
      fail "$notches notches of the border button's wheel moved the overlay's bottom from $bottom to $(overlay_bottom)"
  done
  [ "$bottom" -gt "$strip" ] && [ $((bottom - 12)) -le "$strip" ] ||
    fail "the border button's wheel did not bring the overlay's band to the button row (bottom $bottom)"
  overlay_rect || fail "no overlay window"
  [ "$ox" -lt "$fx" ] && [ $((ox + ow)) -gt $((fx + fw)) ] || fail "the overlay ($ox+$ow) is not wider than the control window"

  for i in $(seq 0 11); do
    eventually pointer_goes_to $((cx + 27 * i + 14)) "$strip" "$control_top" ||
      fail "button $i's pointer goes to window $(window_under_pointer $((cx + 27 * i + 14)) "$strip"), not the control window ($control_top)"
  done
  expect_takes_pointer "control window" "$control_top" $fx $fy $fw $fh
  park_pointer
  screen_shows crop_matches $content control-over control-alone ||
    fail "$(differing control-alone control-over) pixels of the control window differ with the overlay's band under it"
  expect_pixel_not $((fx - 3)) "$strip" 808080 "no band beside the control window"

  # A capture shows the screen under the overlay as it stands: the band and
  # guides, and the control window where it lies over them. Its button row
  # is left out of the comparison: the copy button shows the pointer over
  # it in the picture, and not once the pointer is away (or a tooltip would
  # have come over the band).
  xdotool mousemove $((cx + 297 + 14)) "$strip" click 1
  eventually copied_anew || fail "no picture on the clipboard"
  park_pointer
  [ "$(identify -format '%wx%h' "$WORK/copied.png")" = "${ow}x$oh" ] || fail "the copied picture is not ${ow}x$oh"
  local buttons="rectangle $((cx - ox)),$((strip - 14 - oy)) $((cx + 324 - ox)),$((strip + 13 - oy))"
  screen_shows copy_is_screen || fail "$(differing copied-rest overlay-area-rest) pixels of the copied picture differ from the screen"
  mv "$WORK/copied.png" "$WORK/copied-before.png"

  # The border button still works: its wheel back shrinks the overlay by a
  # pixel a notch on each side, a click steps the border, a Ctrl-click opens
  # its dialog.
  xdotool mousemove "$border_button" "$strip" click --repeat 20 --delay 10 5
  eventually bottom_at $((bottom - 20)) ||
    fail "20 notches back left the overlay's bottom at $(overlay_bottom), not $((bottom - 20))"
  bottom=$((bottom - 20))
  xdotool click 1
  eventually bottom_left "$bottom" || fail "a click on the border button did not step the border"
  xdotool keydown ctrl click 1 keyup ctrl
  local dialog
  dialog=$(wait_window "Set Border Width in Pixels")
  key_and_let_go "$dialog" Escape
  wait_gone "$dialog" "the border dialog, Escape typed,"

  # A non-modal dialog opened where the overlay lies: the spirals'.
  xdotool mousemove $((cx + 54 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "Select Spirals")
  local dialog_top
  dialog_top=$(top_level_of "$dialog")
  wait_placed "$dialog_top"
  local dx=$wx dy=$wy dw=$ww dh=$wh
  window_place "$dialog"
  local inside="$wx $wy $ww $wh" inside_x=$wx inside_y=$wy
  park_pointer
  crop_settled $inside dialog-first
  # Alone: the overlay away from it, far right.
  overlay_rect || fail "no overlay window"
  drag $((ox + ow / 2)) $((oy + 18)) $((1900 - ox - ow)) 0
  wait_overlay_at $((1900 - ow)) "$oy" "dragged to the screen's right edge"
  park_pointer
  screen_shows crop_matches $inside dialog-alone dialog-first ||
    fail "$(differing dialog-alone dialog-first) pixels of the spirals dialog differ with the overlay under it as it opened"

  # The overlay dragged over the dialog's middle, its left edge there.
  overlay_rect || fail "no overlay window"
  drag $((ox + ow / 2)) $((oy + 18)) $((dx + dw / 2 - ox)) $((dy + dh / 2 - oh / 2 - oy))
  eventually overlay_left_at $((dx + dw / 2)) || fail "the overlay was dragged to $ox, not over the dialog's middle"
  park_pointer
  screen_shows crop_matches $inside dialog-over dialog-alone ||
    fail "$(differing dialog-alone dialog-over) pixels of the spirals dialog differ with the overlay over its middle"
  expect_pixel_not $((dx + dw + 2)) $((oy + 18)) 808080 "no overlay beside the spirals dialog"
  # It opens 80 pixels below the control window's top, and where the
  # window manager's title and the menu bar are higher than that, the
  # control window lies over its top.
  expect_takes_pointer "spirals dialog" "$dialog_top" $dx $dy $dw $dh $fx $fy $fw $fh
  # Its lower-right clockwise box, under the overlay's guides, takes the click.
  xdotool mousemove $((inside_x + 224)) $((inside_y + 63)) click 1
  park_pointer
  screen_shows crop_differs $inside dialog-ticked dialog-over || fail "a click on a box of the spirals dialog changed nothing"

  # The Edit menu dropped over the overlay, its Copy Image taken by the
  # keyboard: the menu is gone from the picture, and the guides where it
  # lay are in it, as the screen shows them.
  key_and_let_go "$dialog" Escape
  wait_gone "$dialog" "the spirals dialog, Escape typed,"
  open_control_menu 1
  xdotool key Up Up Up Up Return
  eventually copied_anew || fail "no picture on the clipboard after Copy Image from the Edit menu"
  park_pointer
  overlay_rect || fail "no overlay window"
  screen_shows crop_matches $ox $oy $ow $oh overlay-area copied ||
    fail "$(differing copied overlay-area) pixels of the picture copied through the menu differ from the screen"

  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
}

#!/usr/bin/env bash
# In a Wayland session (headless sway with XWayland) a grab by an X11 client
# reads other programs' windows as black, so saving and copying go through
# the desktop's screenshot portal: the pictures show the Wayland window under
# the overlay and the guides. With the portal gone, saving says the desktop
# did not allow a screenshot and writes nothing. Over an X11 window that the
# user focuses, however briskly, the overlay takes its drags; a desktop
# made smaller and larger again leaves it whole.
source "$(dirname "$0")/waylandsession.sh" || exit 1
start_portal

# A blue Wayland-native window, which sway centres; the overlay stands where
# the program puts it, over the window's upper half.
start_in_session target env QT_QPA_PLATFORM=wayland "$WORK/app/e2e_clicktarget" 0 0 1000 800
blue_shown() { in_session swaymsg -t get_tree | grep -q '"app_id": "e2e_clicktarget"'; }
eventually blue_shown || fail "the blue window did not show"
start_program_in_session

# The picture of one screen pixel of a file, as RRGGBB.
file_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}
# Whether the screen under the overlay, as the compositor shows it now, is
# the picture $1 but for the rectangle $2 ("x0,y0 x1,y1" of the picture):
# sets differ.
screen_under_overlay_is() {
  local leave_out=()
  [ -z "${2:-}" ] || leave_out=(-fill black -draw "rectangle $2")
  in_session grim "$RUN/screen.png"
  convert "$RUN/screen.png" -crop "324x200+$ox+$oy" +repage "${leave_out[@]}" "$WORK/expected.png"
  convert "$1" "${leave_out[@]}" "$WORK/compared.png"
  differ=$(differing compared expected)
  [ "$differ" = 0 ]
}
# The saved (or copied) picture is what the compositor shows under the
# overlay, once it has come to rest: the blue window and the red guides. A
# third argument, a rectangle of the picture as "x0,y0 x1,y1", is left out.
expect_screen_under_overlay() {
  [ "$(identify -format '%wx%h' "$1")" = 324x200 ] || fail "$2 is not 324x200"
  [ "$(file_pixel "$1" 123 100)" = FF0000 ] || fail "$2 lacks the golden line"
  [ "$(file_pixel "$1" 60 50)" = 0000FF ] || fail "$2 shows $(file_pixel "$1" 60 50), not the blue window"
  eventually screen_under_overlay_is "$1" "${3:-}" && return 0
  keep_folder
  cp "$WORK/compared.png" "$KEPT/picture.png" && cp "$WORK/expected.png" "$KEPT/screen-under-overlay.png" &&
    echo "the picture and the screen under the overlay kept in $KEPT_NAME" >&2
  fail "$differ pixels of $2 differ from the screen"
}
# Whether the clipboard holds a picture other than the file $1 (if given):
# puts it in $WORK/copied.png.
clipboard_has_new_picture() {
  xclip -selection clipboard -t image/png -o >"$WORK/copied.png" 2>/dev/null && [ -s "$WORK/copied.png" ] &&
    { [ -z "${1:-}" ] || ! cmp -s "$WORK/copied.png" "$1"; }
}

# Save through the save button and its dialog.
save_through_button "$save_button" "$strip" "$RUN/saved"
[ ! -e /tmp/out.png ] || fail "the portal's picture was left behind"
expect_screen_under_overlay "$RUN/saved.png" "the saved picture"

# Copy through the copy button.
xdotool mousemove "$copy_button" "$strip" click 1
eventually clipboard_has_new_picture || fail "no picture on the clipboard"
[ ! -e /tmp/out.png ] || fail "the portal's picture was left behind"
expect_screen_under_overlay "$WORK/copied.png" "the copied picture"

# The control window moved over the overlay's lower part shows whole,
# without the guides, and takes the click on its copy button there: the
# copied picture is the screen under the overlay with the control window.
grid_top=$T
move_control $L $((grid_top + 120))
[ "$strip" -gt "$grid_top" ] && [ "$strip" -lt $((grid_top + 200)) ] || fail "the control window's buttons are not over the overlay"
no_guides_over_control() {
  in_session grim "$RUN/screen.png"
  [ "$(red_in "$RUN/screen.png" "325x$((ch - 20))+$cx+$((cy + 20))")" = 0 ]
}
eventually no_guides_over_control || fail "guides show over the control window"
mv "$WORK/copied.png" "$WORK/copied-before.png"
xdotool mousemove "$copy_button" "$strip" click 1
eventually clipboard_has_new_picture "$WORK/copied-before.png" || fail "no new picture on the clipboard"
# The copy button under the pointer is left out: the picture shows it as it
# looked at the click (pressed, lit by the pointer, or not yet), the screen
# as it looks after.
expect_screen_under_overlay "$WORK/copied.png" "the picture copied through the control window" \
  "$((cx + 297 - ox)),$((strip - 14 - oy)) $((cx + 297 + 27 - ox)),$((strip + 13 - oy))"
[ "$(red_in "$WORK/copied.png" "325x$((ch - 20))+$((cx - ox))+$((cy + 20 - oy))")" = 0 ] ||
  fail "the copied picture shows guides over the control window"

# Smaller, the overlay leaves nothing of itself outside: wlroots shows an X
# window's whole buffer, whatever its shape says. Around the overlay lies
# the blue window alone, after the Orientation button and after a drag of
# its corner outward and back in past where it began.
move_control 100 100
# Pixels of WxH+X+Y of the screen that are not the blue window: sets got.
blue_in() {
  in_session grim "$RUN/screen.png"
  got=$(convert "$RUN/screen.png" -crop "$1" +repage txt:- | tail -n +2 | grep -vc '#0000FF' || true)
  [ "$got" = 0 ]
}
# expect_blue_around W H OUTER_W OUTER_H WHY: the overlay is W x H, and of
# the OUTER_W x OUTER_H from its corner only it is not the blue window.
expect_blue_around() {
  local area
  wait_overlay_size "${1}x$2" "$5"
  for area in "$(($3 - $1))x$4+$((ox + $1))+$oy" "$3x$(($4 - $2))+$ox+$((oy + $2))"; do
    [[ "$area" != 0x* && "$area" != *x0+* ]] || continue
    eventually blue_in "$area" || fail "$got pixels of $area, outside the $1x$2 overlay, are not the blue window below ($5)"
  done
}
xdotool mousemove $((cx + 27 * 6 + 14)) "$strip" click 1
expect_blue_around 200 324 324 324 "turned to portrait"
xdotool mousemove $((cx + 27 * 6 + 14)) "$strip" click 1
expect_blue_around 324 200 324 324 "turned back"
drag $((ox + 323)) $((oy + 199)) 300 250
wait_overlay_size 624x450 "dragged larger"
drag $((ox + 623)) $((oy + 449)) -450 -350
expect_blue_around 174 100 624 450 "dragged larger and back in"

# Over an X11 window that has the focus, which sway puts on top of the X
# server's stack, the overlay still takes the drag of its corner, out and
# back, and the window under it gets no click: also after the user gave it
# the focus and took it away briskly, time after time, as clicking it and
# another in turn does.
start_in_session xtarget env QT_QPA_PLATFORM=xcb "$WORK/app/e2e_clicktarget" 0 0 600 400
xtarget='[class="e2e_clicktarget"]'
x11_target_shown() { in_session swaymsg -t get_tree | grep -q '"class": "e2e_clicktarget"'; }
eventually x11_target_shown || fail "no X11 window to put under the overlay"
xtarget_id=$(xdotool search --onlyvisible --name "click target" | tail -n 1)
in_session swaymsg "$xtarget move position $((ox - 100)) $((oy - 50))" >/dev/null
# Whether the window $1 is above the window $2 in the X server's stack,
# which xwininfo lists from the top.
stacked_over() {
  xwininfo -root -children | awk -v a="$(printf '0x%x' "$1")" -v b="$(printf '0x%x' "$2")" '
    $1 == a && !seen { above = 1 } $1 == b { seen = 1 } END { exit !above }'
}
# Gives the X11 window the focus and waits until sway has raised it over
# the control window and the overlay is back above it.
focus_xtarget() {
  in_session swaymsg "$xtarget focus" >/dev/null
  eventually stacked_over "$xtarget_id" "$control" || fail "sway did not raise the X11 window given the focus $1"
  eventually stacked_over "$overlay" "$xtarget_id" || fail "the overlay stays below the X11 window given the focus $1"
}
focus_xtarget "once"
start_pointer
drag_corner $((ox + 165)) $((oy + 91)) 2 2 10 "a focused X11 window"
for _ in 1 2 3 4 5 6; do
  in_session swaymsg "$xtarget focus" >/dev/null
  # The pace of a hand.
  sleep 0.3
  in_session swaymsg "[id=$control] focus" >/dev/null
  sleep 0.3
done
focus_xtarget "after brisk focus changes"
drag_corner $((ox + 185)) $((oy + 111)) -2 -2 10 "an X11 window focused after brisk focus changes"
wait_overlay_size 174x100 "after a drag out and back over the focused X11 window"
! grep -q '^click' "$WORK/xtarget.log" || fail "the X11 window under the overlay got the drag's click"
in_session swaymsg "$xtarget kill" >/dev/null

# Locked, the overlay's window takes no click beside the overlay: a click
# of the compositor's own pointer there reaches the Wayland window below.
xdotool mousemove $((cx + 243 + 14)) "$strip" click 1
takes_no_click() { in_session "$WORK/app/e2e_windowshapes" "$overlay" | grep -q '^input 0 '; }
eventually takes_no_click || fail "the locked overlay still takes clicks"
blue_clicks() { grep -c '^click' "$WORK/target.log" || true; }
pointer_click() { in_session "$WORK/app/e2e_waylandpointer" "$1" "$2" 1920 1080 || fail "no pointer of the compositor's"; }
blue_clicked_more() { [ "$(blue_clicks)" -gt "$1" ]; }
before=$(blue_clicks)
pointer_click 500 700
eventually blue_clicked_more "$before" || fail "a click of the compositor's pointer did not reach the blue window"
before=$(blue_clicks)
pointer_click $((ox + 174 + 20)) $((oy + 50))
eventually blue_clicked_more "$before" || fail "a click beside the locked overlay did not reach the Wayland window below"

# Without the portal: a message, no save dialog, no file.
kill "$PORTAL_PID"
portal_gone() { ! on_bus org.freedesktop.portal.Desktop; }
eventually portal_gone || fail "the portal did not stop"
rm "$RUN/saved.png"
xdotool mousemove "$save_button" "$strip" click 1
message_shown() {
  local id
  message=""
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid"); do
    [ "$id" != "$overlay" ] && [ "$id" != "$control" ] && message=$id
  done
  [ -n "$message" ]
}
eventually message_shown || fail "no message without the portal"
# Only a failed capture gives a message before the save dialog; its words
# are checked in-process.
[ -z "$(xdotool search --onlyvisible --name "Save Image File")" ] || fail "the save dialog opened without a capture"
key_and_let_go "$message" Return
wait_gone "$message" "the message"
[ -z "$(ls "$RUN"/saved* 2>/dev/null)" ] || fail "a file was saved without a capture"
[ ! -e /tmp/out.png ] || fail "a portal's picture was left behind"

# The control window moved to the right of the 1920x1080 output, then the
# output scaled by 1.5: the desktop becomes 1280x720 and the program brings
# the control window wholly onto it. The scale goes back afterwards.
move_control 1500 100
[ "$cx" -ge 1400 ] || fail "the control window did not move to the right (it is at $cx,$cy)"
in_session swaymsg output HEADLESS-1 scale 1.5 >/dev/null
eventually desktop_is 1280x720 || fail "the scaled desktop is $(desktop_size), not 1280x720"
control_on_scaled_desktop() {
  window_place "$control"
  [ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le 1280 ] && [ $((wy + wh)) -le 720 ]
}
eventually control_on_scaled_desktop ||
  fail "the control window stays at ${ww}x${wh}+$wx+$wy, not wholly on the 1280x720 desktop"
in_session swaymsg output HEADLESS-1 scale 1 >/dev/null
eventually desktop_is 1920x1080 || fail "the desktop did not come back to 1920x1080"

# Scaled by 2 the desktop is 960x540 and the overlay reaches past its right
# edge, cut there once it moves by a pixel; with the scale back, its window
# is whole again and shows its guides past x 960.
in_session swaymsg output HEADLESS-1 scale 2 >/dev/null
eventually desktop_is 960x540 || fail "the scaled desktop is $(desktop_size), not 960x540"
overlay_moved_right() { xdotool getwindowgeometry "$overlay" | grep -q "Position: $((ox + 1)),$oy "; }
xdotool key --window "$control" shift+Right
eventually overlay_moved_right || fail "Shift+Right did not move the overlay"
in_session swaymsg output HEADLESS-1 scale 1 >/dev/null
eventually desktop_is 1920x1080 || fail "the desktop did not come back to 1920x1080"
wait_overlay_size 174x100 "after the desktop grew back"
guides_past_960() {
  in_session grim "$RUN/screen.png"
  [ "$(red_in "$RUN/screen.png" "$((ox + 175 - 961))x100+961+$oy")" -gt 0 ]
}
eventually guides_past_960 || fail "the overlay shows no guides past x 960 after the desktop grew back"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "wayland: ok"

#!/usr/bin/env bash
# Under mutter as an X11 window manager (GNOME on X11), which marks a window
# it manages only after it has framed it, keeps minimized windows and those
# of other workspaces mapped and hides them itself, and reaches past every
# frame's decorations by an invisible border: with a golden line across
# the control window, no guide shows over what shows of it and none is
# missing around it, in the invisible border too, which takes no click;
# minimized, or on a workspace not shown, the control window leaves the
# guides whole where it was; and another program's window over it hides it
# only where that window shows, not under its invisible border.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/windowmanagers.sh"

start_x 1920x1080 bare
start_manager mutter
program_under_the_line mutter
expect_line_around "$control" "mutter"

# Where the golden lines cross the invisible border around the control
# window, a pixel wide: above and below it down x 756, left and right of
# it along y 652. The guides show there, and take the clicks.
expect_guides_in_invisible_border() {
  local point x y
  visible_frame "$control"
  park_pointer
  for point in "756 $((vy - 1))" "756 $((vy + vh))" "$((vx - 1)) 652" "$((vx + vw)) 652"; do
    read -r x y <<<"$point"
    expect_pixel "$x" "$y" FF0000 "$1: the golden line in the invisible border at $x,$y"
    eventually pointer_goes_to "$x" "$y" "$(overlay_window)" ||
      fail "$1: the pointer at $x,$y in the invisible border goes to window $(window_under_pointer "$x" "$y"), not the overlay"
  done
  park_pointer
}
visible_frame "$control"
[ "$vy" -lt 652 ] && [ $((vy + vh)) -gt 652 ] || fail "the control window at $vy..$((vy + vh)) does not cross the line along y 652"
expect_guides_in_invisible_border "mutter"

# Hidden, it leaves the guides whole where it showed.
expect_guides_where_it_was() {
  local y
  park_pointer
  for y in $((vy + 2)) $((vy + vh / 2)) $((vy + vh - 3)); do
    expect_pixel 756 "$y" FF0000 "$1: the golden line where the control window was, at 756,$y"
    eventually pointer_goes_to 756 "$y" "$(overlay_window)" ||
      fail "$1: the pointer at 756,$y goes to window $(window_under_pointer 756 "$y"), not the overlay"
  done
  park_pointer
}
iconic() { xprop -id "$control" WM_STATE | grep -q "window state: Iconic"; }
normal() { xprop -id "$control" WM_STATE | grep -q "window state: Normal"; }
xdotool windowminimize "$control"
eventually iconic || fail "mutter did not minimize the control window"
expect_guides_where_it_was "minimized"
xdotool windowactivate "$control"
eventually normal || fail "mutter did not bring the control window back"
expect_line_around "$control" "mutter, brought back"

# mutter makes workspaces as they fill: the second is there, empty.
xdotool set_desktop 1
on_second_workspace() { [ "$(xdotool get_desktop)" = 1 ]; }
eventually on_second_workspace || fail "mutter did not show the second workspace"
expect_guides_where_it_was "the second workspace shown"
xdotool set_desktop 0
eventually normal || fail "the control window is not shown again on its workspace"
expect_line_around "$control" "mutter, back on the first workspace"

# An xterm whose visible frame begins 4 pixels right of the golden line: its
# invisible border, to the left of that, lies over the control window where
# the line crosses it.
xterm -geometry 20x5+0+0 &
PIDS+=($!)
xterm=$(wait_window "^xterm$")
wait_placed "$xterm"
visible_frame "$xterm"
xdotool windowmove "$xterm" $((760 + wx - vx)) $((650 - (wy - vy)))
wait_placed "$xterm"
visible_frame "$xterm"
[ "$vx" = 760 ] || fail "the xterm's visible frame stands at $vx, not 760"
visible_frame "$control"
park_pointer
under_border_clear() { [ "$(red_in "$WORK/shot.png" "$((760 - vx))x$vh+$vx+$vy")" = 0 ]; }
screen_shows under_border_clear ||
  fail "$(red_in "$WORK/shot.png" "$((760 - vx))x$vh+$vx+$vy") guide pixels over the control window under the xterm's invisible border"
echo "mutter's frames: ok"

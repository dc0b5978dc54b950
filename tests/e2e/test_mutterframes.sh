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
    expect_guide_at "$x" "$y" "$1, in the invisible border"
  done
  park_pointer
}
visible_frame "$control"
[ "$vy" -lt 652 ] && [ $((vy + vh)) -gt 652 ] || fail "the control window at $vy..$((vy + vh)) does not cross the line along y 652"
expect_guides_in_invisible_border "mutter"

# Hidden, it leaves the guides whole where it showed.
iconic() { xprop -id "$control" WM_STATE | grep -q "window state: Iconic"; }
normal() { xprop -id "$control" WM_STATE | grep -q "window state: Normal"; }
visible_frame "$control"
xdotool windowminimize "$control"
eventually iconic || fail "mutter did not minimize the control window"
expect_guides_down_the_frame "minimized, where the control window was"
xdotool windowactivate "$control"
eventually normal || fail "mutter did not bring the control window back"
expect_line_around "$control" "mutter, brought back"

# mutter makes workspaces as they fill: the second is there, empty.
visible_frame "$control"
xdotool set_desktop 1
on_second_workspace() { [ "$(xdotool get_desktop)" = 1 ]; }
eventually on_second_workspace || fail "mutter did not show the second workspace"
expect_guides_down_the_frame "the second workspace shown, where the control window was"
xdotool set_desktop 0
eventually normal || fail "the control window is not shown again on its workspace"
expect_line_around "$control" "mutter, back on the first workspace"

# An xterm whose visible frame begins 4 pixels right of the golden line: its
# invisible border, to the left of that, lies over the control window where
# the line crosses it.
open_xterm 20x5+0+0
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

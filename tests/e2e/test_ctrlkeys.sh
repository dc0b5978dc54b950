#!/usr/bin/env bash
# Ctrl is both the Command key of the shortcuts and the Control key that
# re-centres the overlay while the mouse resizes it. Held on the X server's
# keyboard while the program handles the shortcut, as a user holds it: after
# an orientation click, Ctrl+C copies the overlay's area where it stands and
# leaves the overlay there, and Ctrl+O turns it back keeping its top-left
# corner, as the menu item chosen with the mouse does.
source "$(dirname "$0")/lib.sh"

start_app
# Away from the turned overlay, so that nothing changes beneath it.
xdotool windowmove --sync "$control" 200 800
find_control_window

# Ctrl goes down, the key is typed, and Ctrl is let go once the command
# (the second argument) says the program has handled it.
hold_ctrl_and_type() {
  xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
  xdotool keydown ctrl key "$1"
  eventually "${@:2}" || { xdotool keyup ctrl; fail "nothing came of Ctrl+$1"; }
  xdotool keyup ctrl
}
grid_is() { [ "$(red_box)" = "$1" ]; }
copied() { "$BUILD_DIR/e2e_clipboardimage" "$WORK/copied.png" 2>/dev/null; }

xdotool mousemove $((cx + 162 + 14)) "$strip" click 1
screen_shows grid_is "200x324+$L+$T" || fail "the orientation click left the grid at $(red_box)"

hold_ctrl_and_type c copied
screenshot
[ "$(red_box)" = "200x324+$L+$T" ] || fail "Ctrl+C moved the grid to $(red_box)"
[ "$(identify -format '%wx%h' "$WORK/copied.png")" = 200x324 ] || fail "the copied picture is not 200x324"
convert "$WORK/shot.png" -crop "200x324+$L+$T" +repage "$WORK/expected.png"
differ=$(differing copied expected)
[ "$differ" = 0 ] || fail "$differ pixels of the copied picture differ from the screen under the overlay"

hold_ctrl_and_type o screenshot_and grid_is "324x200+$L+$T"
[ "$(red_box)" = "324x200+$L+$T" ] || fail "Ctrl+O left the grid at $(red_box)"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ctrl keys: ok"

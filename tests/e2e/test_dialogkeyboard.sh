#!/usr/bin/env bash
# Under openbox, with the control window's buttons under the overlay's
# transparent inside: a dialog opened by a Ctrl-click keeps the keyboard,
# nine times out of nine. The crossing events its opening causes under the
# still pointer (a new dialog's frame is mapped over the pointer before it
# moves to its place; the overlay's shape changes; the click's grab ends)
# are no entry into the control window. The pointer going out and coming
# back still takes the keys.
source "$(dirname "$0")/lib.sh"

start_under_wm
# Start-up centres the control window on this screen, its frame where the
# window alone would stand; the overlay goes by its move band to 328 left
# of the control window and 152 above its strip, and by its bottom-right
# corner to 580x276, so that the strip lies inside it.
visible_frame "$control"
centred="$(((1920 - 325) / 2)),$(((1080 - ch) / 2))"
[ "$vx,$vy" = "$centred" ] || fail "the control window's frame starts at $vx,$vy, not $centred"
drag $((L + 162)) $((T + 18)) $((cx - 328 - L)) $((strip - 152 - T))
L=$((cx - 328)); T=$((strip - 152))
wait_overlay_at "$L" "$T" "dragged by its move band"
drag $((L + 320)) $((T + 196)) 256 76
grid_is() { [ "$(red_box)" = "$1" ]; }
screen_shows grid_is "580x276+$L+$T" || fail "the overlay is at $(red_box), not 580x276+$L+$T"

active_window() { xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}'; }
active() { [ "$(active_window)" = "$(printf '0x%x' "$1")" ]; }
# The window becomes the active one, and still is after every crossing
# event that came before had its time to arrive.
expect_active() {
  eventually active "$1" || fail "$2 (the active window is $(active_window))"
  sleep 1.5
  active "$1" || fail "$2, a moment after it had it (the active window is $(active_window))"
}

# Ctrl-clicks the button at this left edge and waits for the dialog of this
# title: sets dialog. The pointer stays on the button, where it came a
# hand's moment before.
open_dialog() {
  xdotool mousemove $((cx + $1 + 14)) "$strip"
  sleep 0.3
  xdotool keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "$2")
}

for try in 1 2 3; do
  for button in "81 Set Border Width in Pixels" "135 Transparency" "216 Grid Dimensions and Scaling"; do
    title=${button#* }
    open_dialog "${button%% *}" "$title"
    expect_active "$dialog" "try $try: '$title' opened without the keyboard"
    # Escape goes to whichever window has the keyboard.
    xdotool key Escape
    wait_gone "$dialog" "try $try: '$title', Escape typed,"
  done
done

# The pointer out of the control window and back in, at a hand's pace,
# takes the keys from a dialog just opened.
open_dialog 81 "Set Border Width in Pixels"
expect_active "$dialog" "the border dialog opened without the keyboard"
xdotool mousemove $((cx + 100)) 200
sleep 0.5
xdotool mousemove $((cx + 100)) "$strip"
expect_active "$control" "the pointer came into the control window and it did not take the keys"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "dialog keyboard: ok"

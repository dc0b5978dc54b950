#!/usr/bin/env bash
# The save button writes what the screen shows under the overlay, guides
# included, through the save dialog; with the grid locked, a click on a guide
# line passes through the overlay to the window below.
source "$(dirname "$0")/lib.sh"

start_x
# A blue window below the overlay's area, started first so it lies beneath.
start_click_target 700 200 600 400
start_program
sleep 2

find_control_window
lock_button=$((cx + 243 + 14))
save_button=$((cx + 270 + 14))

# Save through the save button, answering the dialog as a user would.
xdotool mousemove "$save_button" "$strip" click 1
dialog=$(wait_window "Save Image File")
# Moved over the overlay, the dialog covers its guides.
xdotool windowmove --sync "$dialog" $((L - 20)) $((T - 20))
screenshot 0.5
[ "$(pixel $((L + 123)) $((T + 100)))" != FF0000 ] || fail "the save dialog opened below the overlay"
xdotool key --window "$dialog" ctrl+a
xdotool type --window "$dialog" --delay 20 "$WORK/saved"
key_and_let_go "$dialog" Return
for _ in $(seq 50); do [ -s "$WORK/saved.png" ] && break; sleep 0.1; done
[ -s "$WORK/saved.png" ] || fail "no file saved (a name without an ending gets .png)"
screenshot 0.8
convert "$WORK/shot.png" -crop "324x200+$L+$T" +repage "$WORK/expected.png"
[ "$(identify -format '%wx%h' "$WORK/saved.png")" = 324x200 ] || fail "the saved picture is not 324x200"
differ=$(differing saved expected)
[ "$differ" = 0 ] || fail "$differ pixels of the saved file differ from the screen"
[ "$(convert "$WORK/saved.png" -crop "1x1+123+100" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#FF0000" ] ||
  fail "the saved file lacks the golden line"

# Unlocked, a click on a guide line is the overlay's own.
xdotool mousemove $((L + 123)) $((T + 100)) click 1
sleep 0.5
! grep -q "click $((L + 123)) $((T + 100))" "$WORK/clicks.log" || fail "the unlocked overlay let a click through"

# Locked, it passes through to the window below, and the guides still show.
xdotool mousemove "$lock_button" "$strip" click 1
screenshot 0.8
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line of the locked grid"
xdotool mousemove $((L + 123)) $((T + 100)) click 1
sleep 0.5
grep -q "click $((L + 123)) $((T + 100))" "$WORK/clicks.log" || fail "the click on the locked grid's line did not pass through"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "image output: ok"

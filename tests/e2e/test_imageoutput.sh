#!/usr/bin/env bash
# The save button writes what the screen shows under the overlay, guides
# included, through the save dialog, and a picture it replaces keeps its
# mode, access list and extended attributes; with the grid locked, a click
# on a guide line passes through the overlay to the window below.
source "$(dirname "$0")/lib.sh"

start_x
# A blue window below the overlay's area, started first so it lies beneath.
start_click_target 700 200 600 400
start_program
find_control_window
lock_button=$((cx + 243 + 14))
save_button=$((cx + 270 + 14))

# Opens the save dialog through the save button; sets dialog to its id.
open_save_dialog() {
  xdotool mousemove "$save_button" "$strip" click 1
  dialog=$(wait_window "Save Image File")
}

# Types the name into the save dialog as a user would, and presses Return.
save_as() {
  xdotool key --window "$dialog" ctrl+a
  xdotool type --window "$dialog" --delay 20 "$1"
  key_and_let_go "$dialog" Return
}

# Save through the save button, answering the dialog as a user would.
open_save_dialog
# Moved over the overlay, the dialog covers its guides.
xdotool windowmove --sync "$dialog" $((L - 20)) $((T - 20))
expect_pixel_not $((L + 123)) $((T + 100)) FF0000 "the save dialog opened below the overlay"
save_as "$WORK/saved"
saved() { [ -s "$WORK/saved.png" ]; }
eventually saved || fail "no file saved (a name without an ending gets .png)"
[ "$(identify -format '%wx%h' "$WORK/saved.png")" = 324x200 ] || fail "the saved picture is not 324x200"
# Once the dialog has gone from the screen.
saved_is_screen() {
  convert "$WORK/shot.png" -crop "324x200+$L+$T" +repage "$WORK/expected.png"
  differ=$(differing saved expected)
  [ "$differ" = 0 ]
}
screen_shows saved_is_screen || fail "$differ pixels of the saved file differ from the screen"
[ "$(convert "$WORK/saved.png" -crop "1x1+123+100" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}')" = "#FF0000" ] ||
  fail "the saved file lacks the golden line"

# Saved again over it, made read-only and given an access list and an
# extended attribute (in a folder whose file system keeps them): root may
# replace it once the dialog's question is answered Yes (an ordinary user
# may not), and the new picture keeps the mode, the list and the attribute.
make_attributed_folder
replaced_file="$ATTRIBUTED/saved.png"
cp "$WORK/saved.png" "$replaced_file"
chmod "$([ "$(id -u)" = 0 ] && echo 444 || echo 640)" "$replaced_file"
give_access_list "$replaced_file"
kept=$(access_of "$replaced_file")
earlier=$(stat -c %i "$replaced_file")
open_save_dialog
save_as "$ATTRIBUTED/saved"
question_shown() { question=$(xdotool search --onlyvisible --name "Save Image File" | grep -vx "$dialog"); }
eventually question_shown || fail "the save dialog asked nothing before replacing saved.png"
key_and_let_go "$question" y
replaced() { [ "$(stat -c %i "$replaced_file")" != "$earlier" ]; }
eventually replaced || fail "Yes did not replace saved.png"
expect_access "$replaced_file" "$kept" "the replaced saved.png"

# Unlocked, a click on a guide line is the overlay's own.
xdotool mousemove $((L + 123)) $((T + 100))
click_is_taken $((L + 123)) $((T + 100)) || fail "the unlocked overlay let a click through"

# Locked, it passes through to the window below, and the guides still show.
xdotool mousemove "$lock_button" "$strip" click 1
expect_pixel $((L + 123)) $((T + 100)) FF0000 "the golden line of the locked grid"
xdotool mousemove $((L + 123)) $((T + 100))
click_passes $((L + 123)) $((T + 100)) || fail "the click on the locked grid's line did not pass through"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "image output: ok"

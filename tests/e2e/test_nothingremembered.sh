#!/usr/bin/env bash
# Nothing is remembered between runs: a run that saves pictures through the
# save dialog and quits leaves nothing in the user's home and configuration
# folders (Qt's file dialog keeps its history and last folder in
# QtProject.conf there, unless the program keeps them to itself), nor
# anywhere else. Within the run the dialog opens in the folder it last saved
# to.
source "$(dirname "$0")/lib.sh"

home="$WORK/home"
mkdir -p "$home/config" "$WORK/pictures"
start_x
cd "$WORK"
HOME="$home" XDG_CONFIG_HOME="$home/config" start_program
find_control_window
save_button=$((cx + 270 + 14))
# The first save goes to the pictures' folder, then saves there by name.
xdotool mousemove "$save_button" "$strip" click 1
dialog=$(wait_window "Save Image File")
xdotool key --window "$dialog" ctrl+a
xdotool type --window "$dialog" --delay 20 "$WORK/pictures"
xdotool key --window "$dialog" Return ctrl+a
xdotool type --window "$dialog" --delay 20 first
key_and_let_go "$dialog" Return
eventually test -s "$WORK/pictures/first.png" || fail "the first save wrote no pictures/first.png"
wait_gone "$dialog" "the first save dialog"
# The next one opens there.
save_through_button "$save_button" "$strip" second "$WORK/pictures/second.png"

"$BUILD_DIR/e2e_closewindow" "$control"
expect_program_ends "its window closed"
left=$(find "$home" -mindepth 1 -not -path "$home/config")
[ -z "$left" ] || fail "the run left behind: $left $(cat "$home/config/QtProject.conf" 2>/dev/null)"
# Nor does the folder the program kept the dialog's state in for the run
# (in its temporary folder) outlive it.
kept=$(find "$WORK/tmp" -mindepth 1)
[ -z "$kept" ] || fail "the run's own folder outlived it: $kept"
echo "nothing remembered: ok"

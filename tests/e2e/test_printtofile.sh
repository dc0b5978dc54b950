#!/usr/bin/env bash
# Print Image to a file through the real Page Setup and Print dialogs. A
# named pipe, a link to one, a socket, a device or a folder as the output
# file is refused at once with the program's message box, and the print
# dialog stays for another name: Qt's own check of the file would open the
# pipe and wait there for a reader, and answers the others in boxes of its
# own. (The messages' words are checked in-process: the box does not give
# them away.) A file already there is replaced only once the user says so,
# by a whole PDF of the same mode, access list and extended attributes (in
# a folder whose file system keeps them). The program goes on, and a close
# request ends it.
source "$(dirname "$0")/lib.sh"

make_attributed_folder
out="$ATTRIBUTED"
mkdir "$out/folder.pdf"
mkfifo "$out/pipe.pdf"
ln -s pipe.pdf "$out/link.pdf"
printf 'the earlier file' >"$out/earlier.pdf"
# Read-only, which root may print over once asked; an ordinary user may not.
chmod "$([ "$(id -u)" = 0 ] && echo 444 || echo 640)" "$out/earlier.pdf"
give_access_list "$out/earlier.pdf"
kept=$(access_of "$out/earlier.pdf")

start_x
# The X server's own socket, which nothing of the test opens.
socket="/tmp/.X11-unix/X${DISPLAY#:}"
[ -S "$socket" ] || fail "no socket at $socket"
start_program
find_control_window
overlay=$(overlay_window) || fail "no overlay window"

# The message box (or question) of the program that is open now: a window of
# its name that is neither the control window nor an overlay.
program_box() {
  local id
  for id in $(xdotool search --onlyvisible --name "^Quorvande Devuva Varid$" 2>/dev/null); do
    [ "$id" != "$control" ] && ! xwininfo -id "$id" | grep -q "Override Redirect State: yes" && echo "$id" && return 0
  done
  return 1
}

# Waits for a box of the program to take the keys; sets box to its id. A
# program that waits on a pipe shows none however long it is given.
box_shown() { box=$(program_box); }
wait_box() {
  eventually box_shown || fail "no message after $1 (the program waits in $(cat /proc/"$PROGRAM_PID"/wchan))"
  wait_keys "$box" "the message after $1"
}

# Answers the box with a key that closes it and waits until it is gone.
no_box() { ! program_box >/dev/null; }
answer_box() {
  key_and_let_go "$box" "$1"
  eventually no_box || fail "the box stays after $1"
}

# The popups of the program, as the file field's list of completions: its
# windows that no window manager handles, but for the overlay.
popups() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null); do
    [ "$id" != "$overlay" ] && xwininfo -id "$id" | grep -q "Override Redirect State: yes" && echo "$id"
  done
  return 0
}

# Types the output file into the print dialog and presses Print. The field
# offers the folder's files and folders in a list that would take the Return
# for its own: it is closed first.
print_to() {
  xdotool key --window "$print" alt+f
  xdotool key --window "$print" ctrl+a
  xdotool type --window "$print" --delay 10 "$1"
  eventually completions_closed || fail "the file field's list of completions stays open"
  key_and_let_go "$print" Return
}

# Closes the list of completions, if one shows, and succeeds once none has
# come for a quiet half second: the list comes a moment after the typing, if
# at all.
completions_closed() {
  local id shown=""
  for id in $(popups); do
    xdotool key --window "$id" Escape
    shown=yes
  done
  [ -z "$shown" ] || return 1
  sleep 0.5
  [ -z "$(popups)" ]
}

print_dialog_is_open() { xwininfo -id "$print" 2>/dev/null | grep -q "IsViewable"; }

xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
key_and_let_go "$control" ctrl+p
key_and_let_go "$(wait_window "Page Setup")" Return
print=$(wait_window "^Print$")

for path in "$out/pipe.pdf" "$out/link.pdf" "$socket" /dev/null "$out/folder.pdf"; do
  print_to "$path"
  wait_box "printing to $path"
  answer_box Return
  print_dialog_is_open || fail "the print dialog closed after the message for $path"
done
[ -p "$out/pipe.pdf" ] && [ -S "$socket" ] || fail "what is not a file was changed"

# A file already there: No keeps it and the dialog; Yes prints over it.
print_to "$out/earlier.pdf"
wait_box "printing to a file already there"
answer_box n
print_dialog_is_open || fail "the print dialog closed after No"
[ "$(cat "$out/earlier.pdf")" = "the earlier file" ] || fail "No changed the file"
print_to "$out/earlier.pdf"
wait_box "printing to the file again"
answer_box y
print_dialog_closed() { ! print_dialog_is_open; }
eventually print_dialog_closed || fail "the print dialog stays after Yes"
pdf_written() { [ "$(head -c 5 "$out/earlier.pdf")" = "%PDF-" ]; }
eventually pdf_written || fail "no PDF in place of the earlier file"
pdfinfo "$out/earlier.pdf" | grep -q "^Pages: *1$" || fail "no one-page PDF in place of the earlier file"
expect_access "$out/earlier.pdf" "$kept" "the PDF in place of the earlier file"
[ "$(ls -A "$out" | sort | tr '\n' ' ')" = "earlier.pdf folder.pdf link.pdf pipe.pdf " ] ||
  fail "the folder holds $(ls -A "$out")"

# Closing the control window ends the program with exit code 0.
"$BUILD_DIR/e2e_closewindow" "$control"
expect_program_ends "its window closed"
echo "print to file: ok"

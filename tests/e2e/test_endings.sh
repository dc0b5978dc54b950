#!/usr/bin/env bash
# Nothing the program writes for itself outlives it, however it ends: by
# TERM (as a session's logout sends it), HUP (its terminal gone) or INT
# (Ctrl-C), also with its save dialog open or a second signal coming while it
# ends, or by its X server going away. A signal ends it as a close does,
# with 128 plus the signal's number; the X server gone, with status 1 (Qt's).
# Its temporary folder, one of the test's own, is empty once it has ended,
# also after a save, which leaves the save dialog's state in the program's
# folder for the run. A HUP ignored from its start (nohup) stays ignored.
source "$(dirname "$0")/lib.sh"

# Saves a picture through the save button: the dialog's state is then kept
# in the folder for the run.
save_once() {
  save_through_button $((cx + 270 + 14)) "$strip" "$WORK/saved"
  [ -n "$(find "$WORK/tmp" -name QtProject.conf)" ] || fail "$1: the save dialog's state is not in the program's folder"
}

# Sends the signals, or takes the X server away, once the program is ready.
end_by() {
  local signal
  if [ "$1" = X ]; then
    kill "$XSERVER"
    return
  fi
  signal=${1%%,*}
  kill "-$signal" "$PROGRAM_PID"
  # A second one comes while the program ends, or once it has ended.
  [ "$signal" = "$1" ] || kill "-${1#*,}" "$PROGRAM_PID" 2>/dev/null || true
}

#  case                    ready           how it ends  status
cases=(
  "TERM                    -               TERM         143"
  "HUP, the dialog open    dialog          HUP          129"
  "INT after a save        saved           INT          130"
  "TERM twice              saved           TERM,TERM    143"
  "HUP ignored from start  nohup           HUP,TERM     143"
  "the X server gone       saved           X            1"
)
for row in "${cases[@]}"; do
  read -r -a columns <<<"$row"
  status=${columns[-1]} ending=${columns[-2]} ready=${columns[-3]}
  what="${row%%  *}"
  rm -rf "$WORK/tmp" "$WORK/saved.png"
  start_x
  [ "$ready" != nohup ] || trap '' HUP
  start_program
  trap - HUP
  find_control_window
  [ -n "$(ls -A "$WORK/tmp")" ] || fail "$what: the program keeps no folder for the run in its temporary folder"
  case $ready in
    saved) save_once "$what" ;;
    dialog)
      xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
      wait_window "Save Image File" >/dev/null
      ;;
  esac
  end_by "$ending"
  expect_program_ends "$what" "$status"
  left=$(find "$WORK/tmp" -mindepth 1)
  [ -z "$left" ] || fail "$what: the program left behind: $left"
  stop_session
done
echo "endings: ok"

#!/usr/bin/env bash
# Where no display answers, the program says which and how to start one and
# then itself, by the name it was started by, and ends with status 1: a
# stale DISPLAY with nothing there, a garbled one, a -display naming nothing
# over a live DISPLAY, a screen the live server does not have, a Wayland
# display with no compositor and no DISPLAY, and no display at all; and
# started by a path a shell needs quoted. A -display naming a live server
# over a stale DISPLAY starts it there, as Qt opens that one.
source "$(dirname "$0")/lib.sh"

# A display no X server serves: neither its socket nor its lock is there.
dead=120
while [ -e "/tmp/.X11-unix/X$dead" ] || [ -e "/tmp/.X$dead-lock" ]; do dead=$((dead + 1)); done

start_x 1920x1080 bare
live=$DISPLAY

# Runs the program with only the display settings given (NAME=VALUE words,
# then "--" and its arguments): it has to end with status 1, telling on its
# standard error what the second argument says and how to start an X server
# and the program: the command a shell reads back as the one it was started
# by.
expect_refused() {
  local case=$1 says=$2 settings=() status=0
  shift 2
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${settings[@]}" \
    timeout "$WAIT_LIMIT" "$PROGRAM" "$@" >"$WORK/refused.log" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "$case: exit status $status, not 1: $(cat "$WORK/refused.log")"
  grep -qF "$says" "$WORK/refused.log" || fail "$case: it does not say \"$says\": $(cat "$WORK/refused.log")"
  local start="Xvfb :99 -screen 0 1920x1080x24 & DISPLAY=:99 " told
  told=$(grep -F "$start" "$WORK/refused.log") || fail "$case: it does not say how to start an X server: $(cat "$WORK/refused.log")"
  eval "told=(${told#*"$start"})"
  [ "${#told[@]}" = 1 ] && [ "${told[0]}" = "$PROGRAM" ] ||
    fail "$case: it does not tell to start $PROGRAM: $(cat "$WORK/refused.log")"
}

expect_refused "a stale DISPLAY" "no X server answers at DISPLAY=:$dead" DISPLAY=":$dead" --
expect_refused "a garbled DISPLAY" "DISPLAY=nonsense names no display" DISPLAY=nonsense --
expect_refused "a -display naming nothing" "no X server answers at -display :$dead" DISPLAY="$live" -- -display ":$dead"
# The server has one screen, numbered 0.
expect_refused "a screen the server lacks" "the X server at DISPLAY=$live.3 has no screen 3" DISPLAY="$live.3" --
expect_refused "a -display naming a screen the server lacks" "the X server at -display $live.1 has no screen 1" \
  DISPLAY="$live" -- -display "$live.1"
expect_refused "a stale DISPLAY on a Wayland desktop" "no X server answers at DISPLAY=:$dead" \
  DISPLAY=":$dead" XDG_RUNTIME_DIR="$WORK" WAYLAND_DISPLAY=wayland-none --
expect_refused "a Wayland display with no compositor" \
  "DISPLAY is not set, and no Wayland compositor answers at WAYLAND_DISPLAY=wayland-none" \
  XDG_RUNTIME_DIR="$WORK" WAYLAND_DISPLAY=wayland-none --
expect_refused "no display" "none was found (DISPLAY is not set)" --
built=$PROGRAM
PROGRAM="$WORK/a folder's name/quorvande"
mkdir "${PROGRAM%/*}"
ln -s "$built" "$PROGRAM"
expect_refused "started by a path to quote" "none was found (DISPLAY is not set)" --
PROGRAM=$built

DISPLAY=":$dead" start_program -display "$live"
find_control_window
echo "no display: ok"

#!/usr/bin/env bash
# Menu shortcuts typed into the control window: Ctrl+L locks the grid (its
# handle frame vanishes and clicks pass through), Ctrl+O turns the overlay to
# portrait, and Ctrl+Q ends the program with exit code 0 while a dialog is
# open.
source "$(dirname "$0")/lib.sh"

start_x
# A blue window below the overlay's area, started first so it lies beneath.
start_click_target 700 200 600 500
start_program
find_control_window
blue=0000FF; red=FF0000

type_into_control() {
  xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
  key_and_let_go "$control" "$1"
}

grid_is() { [ "$(red_box)" = "$1" ]; }
screen_shows grid_is "324x200+$L+$T" || fail "the grid's red frame is $(red_box) at the start"
expect_pixel_not $((L + 60)) $((T + 10)) $blue "no handle band before the lock"

type_into_control ctrl+l
screenshot
expect_pixel $((L + 60)) $((T + 10)) $blue "the locked grid's handle band is gone"
expect_pixel $((L + 123)) $((T + 100)) $red "the locked grid's golden line"
click_passes $((L + 60)) $((T + 10)) || fail "a click on the locked grid did not pass through"

type_into_control ctrl+o
# 200 wide and 324 tall now, its top-left corner where it was.
screen_shows grid_is "200x324+$L+$T" || fail "the turned grid's red frame is $(red_box), not 200x324+$L+$T"

# Quit with a dialog open: the program ends, with exit code 0.
type_into_control ctrl+g
wait_window "Select Grid Lines" >/dev/null
type_into_control ctrl+q
expect_program_ends "Ctrl+Q"
echo "menus: ok"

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
sleep 2

find_control_window
blue=0000FF; red=FF0000

type_into_control() {
  xdotool windowactivate --sync "$control" 2>/dev/null || xdotool windowfocus --sync "$control"
  key_and_let_go "$control" "$1"
}

screenshot 0.3
[ "$(red_box)" = "324x200+$L+$T" ] || fail "the grid's red frame is $(red_box) at the start"
band=$(pixel $((L + 60)) $((T + 10)))
[ "$band" != $blue ] || fail "no handle band before the lock"

type_into_control ctrl+l
screenshot 0.8
expect_pixel $((L + 60)) $((T + 10)) $blue "the locked grid's handle band is gone"
expect_pixel $((L + 123)) $((T + 100)) $red "the locked grid's golden line"
xdotool mousemove $((L + 60)) $((T + 10)) click 1
sleep 0.5
grep -q "click $((L + 60)) $((T + 10))" "$WORK/clicks.log" || fail "a click on the locked grid did not pass through"

type_into_control ctrl+o
screenshot 0.8
# 200 wide and 324 tall now, its top-left corner where it was.
[ "$(red_box)" = "200x324+$L+$T" ] || fail "the turned grid's red frame is $(red_box), not 200x324+$L+$T"

# Quit with a dialog open: the program ends, with exit code 0.
type_into_control ctrl+g
wait_window "Select Grid Lines" >/dev/null
type_into_control ctrl+q
expect_program_ends "Ctrl+Q"
echo "menus: ok"

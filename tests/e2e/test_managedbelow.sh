#!/usr/bin/env bash
# Every window a window manager handles stays below the overlay, whatever
# the manager restacks: marco raises every new frame over it, and fluxbox,
# once it restarts, stacks all its frames over it. The guides show over
# another program's xterm opened after the program, before and after such a
# restart, and take the clicks there. A window that bypasses the window
# manager, mapped later (a menu, a tooltip, a notification), stays above
# the overlay.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/windowmanagers.sh"

for manager in marco fluxbox; do
  start_x 1920x1080 bare
  start_manager "$manager"
  program_under_the_line "$manager"
  open_xterm_across_the_line 200
  expect_guides_over "$xterm" "$manager, an xterm opened after the program"
  restart_manager
  expect_guides_over "$xterm" "$manager restarted, the xterm opened before"
  # (marco's compositor draws a shadow around a frame, over the line.)
  expect_no_guide_over "$control" "$manager restarted, the control window"
  first=$xterm
  open_xterm_across_the_line 420
  expect_guides_over "$xterm" "$manager restarted, an xterm opened after the restart"
  expect_guides_over "$first" "$manager restarted, the first xterm once another opened"
  stop_session
done

# A window that bypasses the window manager, mapped later over the xterm,
# stays above the overlay, also once the xterm has moved from under it.
start_x 1920x1080 bare
start_manager marco
program_under_the_line marco
open_xterm_across_the_line 200
expect_guides_over "$xterm" "marco, an xterm opened after the program"
"$BUILD_DIR/e2e_coverwindow" ring 700 150 200 100 100 unmanaged >"$WORK/cover.log" 2>&1 &
PIDS+=($!)
eventually grep -q shown "$WORK/cover.log" || fail "the unmanaged window did not show"
no_guide_over_unmanaged() { [ "$(red_in "$WORK/shot.png" 200x100+700+150)" = 0 ]; }
screen_shows no_guide_over_unmanaged ||
  fail "$(red_in "$WORK/shot.png" 200x100+700+150) guide pixels over a window mapped later that bypasses the window manager"
xdotool windowmove "$xterm" 690 260
wait_placed "$xterm"
expect_guides_over "$xterm" "marco, the xterm moved"
screen_shows no_guide_over_unmanaged ||
  fail "$(red_in "$WORK/shot.png" 200x100+700+150) guide pixels over the unmanaged window once the xterm moved"
echo "managed windows below the overlay: ok"

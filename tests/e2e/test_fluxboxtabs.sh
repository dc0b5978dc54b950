#!/usr/bin/env bash
# fluxbox groups windows as tabs of one frame: the control window taken
# out of its own frame into a small xterm's, and then detached into a frame
# of its own again, shows with no guide over it, the golden line across it
# right up to it, each time.
source "$(dirname "$0")/lib.sh"
source "$E2E_DIR/windowmanagers.sh"

start_x 1920x1080 bare
start_manager fluxbox
program_under_the_line fluxbox
expect_line_around "$control" "fluxbox"
open_xterm 20x5+700+500
frame_before=$(top_level_of "$control")

# The xterm active, its frame takes the control window in as a tab.
xdotool windowactivate "$xterm"
wait_keys "$xterm" "the xterm"
fluxbox-remote "Attach (title=xterm|Quorvande Devuva Varid)"
in_xterms_frame() { [ "$(top_level_of "$control")" = "$(top_level_of "$xterm")" ]; }
eventually in_xterms_frame || fail "fluxbox did not take the control window into the xterm's frame"
xdotool windowactivate "$control"
wait_keys "$control" "the control window, a tab of the xterm's frame"
wait_placed "$control"
expect_line_around "$control" "a tab of the xterm's frame"

fluxbox-remote "DetachClient"
in_own_frame() { [ "$(top_level_of "$control")" != "$(top_level_of "$xterm")" ]; }
eventually in_own_frame || fail "fluxbox did not detach the control window"
[ "$(top_level_of "$control")" != "$frame_before" ] || fail "fluxbox gave the control window back its old frame"
across_the_line "$control" 600 "detached"
expect_line_around "$control" "detached into a frame of its own"
echo "fluxbox tabs: ok"

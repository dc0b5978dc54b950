#!/usr/bin/env bash
# A picture of the program's own that is far too large to read (a sparse
# 200 GB file in the banner's place) is left out: the program starts without
# its banner, with its guides and control window, and keeps running.
source "$(dirname "$0")/lib.sh"

# A copy of the program beside a copy of its pictures, as the build lays
# them out.
mkdir "$WORK/program"
cp "$PROGRAM" "$WORK/program/"
cp -r "$BUILD_DIR/resources" "$WORK/program/resources"
truncate -s 200G "$WORK/program/resources/QVBanner.gif"
PROGRAM="$WORK/program/$(basename "$PROGRAM")"

start_x
start_program
# Until the guides show, or the program ends.
guides_or_end() { program_ended || { screenshot && pixel_is $((L + 123)) $((T + 100)) FF0000; }; }
eventually guides_or_end || true
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/program.log")"
expect_pixel $((L + 123)) $((T + 100)) FF0000 "left golden line"
expect_pixel $((L + 160)) $((T + 123)) FF0000 "bottom golden line"
find_control_window
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended: $(cat "$WORK/program.log")"
echo "huge picture: ok"

#!/usr/bin/env bash
# Without its pictures the program does not start with blank buttons: it
# names the pictures missing and the folder it looked in, on its standard
# error and in a message box (started from a desktop's menu it has no
# terminal), and ends with status 1 once the box is closed. Its executable
# copied alone into a folder finds none; beside a copy of its pictures
# without one, it names that one; and one far too large to read (a sparse
# 200 GB file in the banner's place), which it names without reading it.
source "$(dirname "$0")/lib.sh"

# The program's id names the data folder an install puts its pictures in.
entries=("$BUILD_DIR"/packaging/*.desktop)
id=$(basename "${entries[0]}" .desktop)
built=$PROGRAM
gone=qvicon22spiral.gif

# Fails unless the program, started as it stands, tells in its box and on
# its standard error what the second argument says, and ends with status 1
# once the box is closed; the first argument names the case.
expect_refusal() {
  local box
  start_program
  box=$(wait_window "Quorvande Devuva Varid")
  eventually grep -qF "$2" "$WORK/program.log" || fail "$1: it does not say \"$2\": $(cat "$WORK/program.log")"
  key_and_let_go "$box" Return
  expect_program_ends "$1" 1
}

start_x
mkdir -p "$WORK/alone"
PROGRAM="$WORK/alone/quorvande"
cp "$built" "$PROGRAM"
expect_refusal "the program alone" "none of its pictures is in $WORK/share/$id/pictures."

PROGRAM="$WORK/beside/quorvande"
mkdir -p "$WORK/beside"
cp "$built" "$PROGRAM"
cp -r "$BUILD_DIR/resources" "$WORK/beside/resources"
rm "$WORK/beside/resources/$gone"
expect_refusal "a picture gone" "these of its pictures in $WORK/beside/resources are missing or do not load: $gone."

cp "$BUILD_DIR/resources/$gone" "$WORK/beside/resources/"
truncate -s 200G "$WORK/beside/resources/QVBanner.gif"
expect_refusal "a picture far too large" \
  "these of its pictures in $WORK/beside/resources are missing or do not load: QVBanner.gif."
echo "missing pictures: ok"

# Shared steps of the end-to-end tests: a private X server with a compositor,
# the program started in it, screenshots and pixel reads.
set -euo pipefail

# Where start-up puts the 324x200 guide overlay on the 1920x1080 screen:
# left (1920 - 324) / 2, top (1080 - 200) / 2 - 192.
L=798
T=248

E2E_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PROGRAM="$1"
BUILD_DIR="$(dirname "$PROGRAM")"
WORK="$(mktemp -d)"
PIDS=()

# Ends every process started here: the X server, its managers, the program.
stop_session() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  PIDS=()
}

cleanup() {
  stop_session
  rm -rf "$WORK"
}
trap cleanup EXIT

# A failing run keeps what it saw in a folder of its own in the machine's
# /tmp, named after the test, made at the first need: runs side by side, or
# one after another, keep theirs apart. Sets KEPT to reach it by and
# KEPT_NAME to name it by; a test whose /tmp is not the machine's sets
# KEEP_IN to where it reaches the machine's.
keep_folder() {
  [ -z "${KEPT:-}" ] || return 0
  KEPT=$(mktemp -d "${KEEP_IN:-/tmp}/e2e-failure-$(basename "$0" .sh)-XXXXXX")
  KEPT_NAME=/tmp/${KEPT##*/}
}

fail() {
  echo "FAIL: $*" >&2
  keep_folder
  [ -f "$WORK/shot.png" ] && cp "$WORK/shot.png" "$KEPT/last-screenshot.png" &&
    echo "last screenshot kept in $KEPT_NAME/last-screenshot.png" >&2
  # The screen as the failure found it, which the last screenshot may not show.
  [ -n "${DISPLAY:-}" ] && import -window root "$KEPT/screen-now.png" 2>/dev/null &&
    echo "the screen now in $KEPT_NAME/screen-now.png" >&2
  exit 1
}

source "$E2E_DIR/../../scripts/xserver.sh"

# Starts the X server, 1920x1080 or the size given; "bare" as a second
# argument leaves out the compositing manager.
start_x() {
  start_xserver "${1:-1920x1080}" "$WORK/xvfb.log" "${2:-}" || fail "no X server could be started"
}

# Starts the program; its output goes to $WORK/program.log.
start_program() {
  "$PROGRAM" >"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=("$PROGRAM_PID")
}

# Waits until a window with this title is mapped; prints its id.
# Waits until a window with this title is mapped and stays the same window
# for a moment (a toolkit may map a window and replace it at once); prints
# its id.
wait_window() {
  local id previous=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
    if [ -n "$id" ] && [ "$id" = "$previous" ]; then
      echo "$id"
      return 0
    fi
    previous=$id
    sleep 0.2
  done
  fail "no window named '$1' appeared"
}

screenshot() {
  sleep "${1:-0.5}"
  import -window root "$WORK/shot.png"
}

# The colour of one screen pixel of the last screenshot, as RRGGBB.
pixel() {
  convert "$WORK/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}

# The size and place of the pure red pixels of the last screenshot, as
# WxH+X+Y: the grid's frame and lines.
red_box() {
  convert "$WORK/shot.png" -fill black +opaque "#FF0000" -trim -format '%wx%h%X%Y' info:
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2) is $got, expected $3${4:+ ($4)}"
}

# Sends keys (a key or a combination such as ctrl+u) after which the window
# they are sent to no longer has the keyboard: they close it, as Return does
# a dialog, or open a dialog that takes it. xdotool then fails (the window is
# gone: that error is the window doing its job) or lets go of the keys only
# in an event sent to that window, and the X server keeps them down: a held
# key repeats into whichever window has the keyboard next, as a Return a
# dialog opened later takes for its own, and a held Ctrl turns later clicks
# into Ctrl-clicks. So they are let go here.
key_and_let_go() {
  xdotool key --window "$1" "$2" 2>/dev/null || true
  xdotool keyup "$2"
}

# Saves through the save button at (x, y) and its dialog, the name typed as
# a user types it: returns once PATH.png is written and the dialog gone.
save_through_button() {
  local dialog
  xdotool mousemove "$1" "$2" click 1
  dialog=$(wait_window "Save Image File")
  xdotool key --window "$dialog" ctrl+a
  xdotool type --window "$dialog" --delay 20 "$3"
  key_and_let_go "$dialog" Return
  for _ in $(seq 50); do [ -s "$3.png" ] && break; sleep 0.1; done
  [ -s "$3.png" ] || fail "no file saved as $3.png"
  # Gone before the next save looks for its dialog.
  for _ in $(seq 50); do xdotool search --onlyvisible --name "Save Image File" >/dev/null 2>&1 || break; sleep 0.1; done
}

# Fails unless the program ends within 5 seconds, with exit code 0, after
# what the argument tells ("its window closed").
expect_program_ends() {
  local status
  for _ in $(seq 50); do kill -0 "$PROGRAM_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$PROGRAM_PID" 2>/dev/null && fail "the program still runs after $1"
  wait "$PROGRAM_PID" && status=0 || status=$?
  [ "$status" = 0 ] || fail "exit code $status"
}

# Presses the left button at (x, y), moves in ten steps by (dx, dy) and lets go.
drag() {
  local x=$1 y=$2 dx=$3 dy=$4 i
  xdotool mousemove "$x" "$y"
  sleep 0.2
  xdotool mousedown 1
  for i in $(seq 10); do
    xdotool mousemove $((x + dx * i / 10)) $((y + dy * i / 10))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
}

# Clicks at (x, y); succeeds when the window below logged the click.
click_passes() {
  xdotool mousemove "$1" "$2" click 1
  sleep 0.5
  grep -q "click $1 $2" "$WORK/clicks.log"
}

# Starts a blue window at (left, top, width, height) that logs every click it
# receives to $WORK/clicks.log; started before the program, it lies beneath.
start_click_target() {
  "$BUILD_DIR/e2e_clicktarget" "$@" >"$WORK/clicks.log" 2>&1 &
  PIDS+=($!)
  sleep 1
}

# Starts the openbox window manager, which frames, places, focuses and
# closes windows as a desktop does.
start_wm() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
  sleep 0.3
}

# The program under openbox in a new X server, its control window found.
start_under_wm() {
  start_x
  start_wm
  start_program
  sleep 2
  find_control_window
}

# Where a window's content stands on the screen: sets wx, wy, ww and wh.
# (xdotool's own answer is off by the frame under a window manager.)
window_place() {
  read -r wx wy ww wh <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')"
}

# Finds the control window, the one 325 wide with a menu bar above its strip
# (times the display's scale factor, if one is given, in device pixels):
# sets control (its id), cx and cy (its position), ch (its height) and strip
# (the middle of its button strip).
find_control_window() {
  local id scale=${1:-1}
  control=""
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid"); do
    window_place "$id"
    if [ "$ww" = $((325 * scale)) ] && [ "$wh" -gt $((28 * scale)) ]; then
      control=$id; cx=$wx; cy=$wy; ch=$wh
    fi
  done
  [ -n "$control" ] || fail "no control window of width $((325 * scale))"
  strip=$((cy + ch - 14 * scale))
}

# The overlay's window: the program's window that no window manager handles.
overlay_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid" 2>/dev/null); do
    xwininfo -id "$id" | grep -q "Override Redirect State: yes" && echo "$id" && return 0
  done
  return 1
}

# The overlay window's shapes as the X server holds them, "N WxH+X+Y": N
# rectangles within those extents. Sets bounding and input.
overlay_shapes() {
  local id
  id=$(overlay_window) || fail "no overlay window"
  bounding=$("$BUILD_DIR/e2e_windowshapes" "$id" | awk '/^bounding/ {print $2, $3}')
  input=$("$BUILD_DIR/e2e_windowshapes" "$id" | awk '/^input/ {print $2, $3}')
}

# The overlay's rectangle on the screen: sets ox, oy, ow, oh. Its window's
# origin is the overlay's; its bounding shape reaches the overlay's right
# and bottom edges (the rectangle itself with a compositing manager, the
# outline without, where the program's windows do not cut it away).
overlay_rect() {
  local id extents bw bh bx by
  id=$(overlay_window) || fail "no overlay window"
  window_place "$id"
  extents=$("$BUILD_DIR/e2e_windowshapes" "$id" | awk '/^bounding/ {print $3}')
  read -r bw bh bx by <<<"$(tr 'x+' '  ' <<<"$extents")"
  ox=$wx; oy=$wy; ow=$((bx + bw)); oh=$((by + bh))
}

# The pointer moved to the screen's far corner, out of what is looked at.
park_pointer() { xdotool mousemove 1900 1060; }

# How many pixels of the picture $WORK/$1.png differ from those of $WORK/$2.png.
differing() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true; }

# How many pixels of the picture $1 within the area $2 (WxH+X+Y) are guide red.
red_in() { convert "$1" -crop "$2" +repage txt:- | grep -c '#FF0000' || true; }

# What the X server finds under the pointer: the top-level window (a
# frame, under a window manager) that takes a click there.
window_under_pointer() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool getmouselocation --shell | awk -F= '/^WINDOW/ {print $2}'
}

# The top-level window (a frame, under a window manager) that holds a window.
top_level_of() {
  local id=$1 parent
  while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4, $5}') && [[ "$parent" != *"(the"* ]]; do
    id=${parent%% *}
  done
  printf '%d' "$id"
}

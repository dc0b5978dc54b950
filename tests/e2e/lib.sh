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

# The session the test starts (its X server, managers, bus, other
# programs) has a home, a runtime folder and a temporary folder of its own,
# which go with the test.
source "$E2E_DIR/../support/ownsession.sh"
mkdir "$WORK/session"
use_own_folders "$WORK/session"
export TMPDIR="$WORK/session/tmp"
mkdir -m 0700 "$TMPDIR"

# Ends every process started here: the X server, its managers, the program;
# the last started first, so that no client outlives its X server. One that
# has not ended five seconds after being asked is killed: fluxbox, asked
# while it talks to the X server, may hang in its own handler of the signal.
stop_session() {
  local i pid
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  for pid in "${PIDS[@]}"; do
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  PIDS=()
}

cleanup() {
  stop_session
  rm -rf "$WORK" "${ATTRIBUTED:-}"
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
  [ -n "${DISPLAY:-}" ] && "$BUILD_DIR/e2e_screengrab" "$KEPT/screen-now.png" 2>/dev/null &&
    echo "the screen now in $KEPT_NAME/screen-now.png" >&2
  exit 1
}

# A command that fails where nothing checks it ends the test (set -e): it
# says which, so that no failure goes without its reason. Only the test's
# own shell speaks: a check in a command substitution may fail as it likes.
set -E
trap '[ "$BASH_SUBSHELL" != 0 ] || echo "FAIL: \"$BASH_COMMAND\" failed (line $LINENO of $(basename "$0"))" >&2' ERR

# How long a test waits for a state it needs, in seconds: far longer than a
# crowded machine takes to get there.
WAIT_LIMIT=30

# Runs the command until it succeeds, for up to WAIT_LIMIT seconds; fails if
# it never did.
eventually() {
  local until=$((SECONDS + WAIT_LIMIT))
  until "$@"; do
    [ "$SECONDS" -lt "$until" ] || return 1
    sleep 0.1
  done
}

source "$E2E_DIR/../../scripts/xserver.sh"

# Starts a session bus of the test's own, listening at the socket given,
# through the command words that follow (none, or those that run it as the
# session's user); it ends with the session.
start_bus() {
  start_session_bus "$1" "$WORK/bus.conf" "$WORK/bus.log" "${@:2}" ||
    fail "the session bus did not start: $(cat "$WORK/bus.log")"
}

# Starts the X server, 1920x1080 or the size given, and a session bus for
# what runs on it; "bare" as a second argument leaves out the compositing
# manager.
start_x() {
  start_bus "$WORK/bus"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
  start_xserver "${1:-1920x1080}" "$WORK/xvfb.log" "${2:-}" || fail "no X server could be started"
  use_test_fonts
}

# The fonts the session's programs draw their text with, to try the tests
# as on a host whose fonts differ from this one's (every test holds on any:
# none decides on how a text looks, or on how high a title makes a frame):
#   QDV_TEST_FONT=FAMILY     every text in that face, whatever face a
#                            program asks for, as on a host that falls back
#                            to the one face it has
#   QDV_TEST_FONT_DPI=DOTS   text at DOTS per inch where 96 is usual, as a
#                            desktop's font setting makes it: the window
#                            managers' titles and the program's menus and
#                            dialogs, whose windows keep their sizes
# Unset, the host's own.
use_test_fonts() {
  if [ -n "${QDV_TEST_FONT:-}" ]; then
    cat >"$WORK/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <edit name="family" mode="prepend_first" binding="strong"><string>$QDV_TEST_FONT</string></edit>
  </match>
</fontconfig>
EOF
    export FONTCONFIG_FILE="$WORK/fonts.conf"
  fi
  if [ -n "${QDV_TEST_FONT_DPI:-}" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi: $QDV_TEST_FONT_DPI"$'\n'
    # Qt reads its own, and takes it for the desktop's scale unless told not to.
    export QT_FONT_DPI=$QDV_TEST_FONT_DPI QT_ENABLE_HIGHDPI_SCALING=0
  fi
}

# Starts the program with the arguments given; its output goes to
# $WORK/program.log. Its temporary folder (TMPDIR), where it keeps a folder
# for the run, is $WORK/tmp, which holds nothing else: nothing of it is
# left there once the program has ended, however it ended. As in a
# session, it has a runtime folder of the user's (without one Qt makes one
# in the temporary folder, to last). INT is at its default, as a terminal's
# shell starts a program (a script's background command ignores it).
start_program() {
  mkdir -p -m 0700 "$WORK/tmp" "$WORK/runtime"
  TMPDIR="$WORK/tmp" XDG_RUNTIME_DIR="$WORK/runtime" env --default-signal=INT "$PROGRAM" "$@" >"$WORK/program.log" 2>&1 &
  PROGRAM_PID=$!
  PIDS+=("$PROGRAM_PID")
}

# Waits until a window with this title is mapped and stays the same window
# for a moment (a toolkit may map a window and replace it at once); prints
# its id.
wait_window() {
  local id previous="" until=$((SECONDS + WAIT_LIMIT))
  while [ "$SECONDS" -lt "$until" ]; do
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

# The lookups of a window by its id fail at once when the id is empty (a
# lookup that found none): xwininfo given none waits, for ever, for the
# user to click a window.
has_id() { [ -n "$1" ]; }

# Whether the window is mapped and viewable.
shown() { has_id "$1" && xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# Waits until the window is no longer shown (closed or hidden); the second
# argument names it.
hidden() { ! shown "$1"; }
wait_gone() { eventually hidden "$1" || fail "${2:-window $1} is still shown"; }

# Whether a window of this type (the end of its _NET_WM_WINDOW_TYPE: TOOLTIP,
# MENU for any menu) shows: sets typed to its id.
type_shown() {
  local id
  for id in $(xwininfo -root -children | awk '/^ +0x/ {print $1}'); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_$1\b" && shown "$id" && typed=$id && return 0
  done
  return 1
}

# Whether the window has the keyboard.
has_keys() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Waits until the window has the keyboard; the second argument names it.
wait_keys() {
  eventually has_keys "$1" || fail "${2:-window $1} did not get the keyboard (window $(xdotool getwindowfocus 2>&1) has it)"
}

# Takes a screenshot: to $WORK/shot.png, which the checks below read.
screenshot() { "$BUILD_DIR/e2e_screengrab" "$WORK/shot.png"; }

# Takes screenshots until the command, a check of the last one, succeeds:
# fails if none did within the limit.
screen_shows() { eventually screenshot_and "$@"; }
screenshot_and() { screenshot && "$@"; }

# The colour of one screen pixel of the last screenshot, as RRGGBB.
pixel() {
  convert "$WORK/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { [ "$(pixel "$1" "$2")" != "$3" ]; }

# The size and place of the pure red pixels of the last screenshot, as
# WxH+X+Y: the grid's frame and lines.
red_box() {
  convert "$WORK/shot.png" -fill black +opaque "#FF0000" -trim -format '%wx%h%X%Y' info:
}

# The screen shows this colour (RRGGBB) at (x, y): when the last screenshot
# does not, new ones are taken until one does. A fourth argument tells what
# the pixel is.
expect_pixel() {
  last_shows pixel_is "$@" || screen_shows pixel_is "$@" || fail "pixel ($1, $2) is $(pixel "$1" "$2"), expected $3${4:+ ($4)}"
}

# The screen shows another colour than this one at (x, y), as expect_pixel.
expect_pixel_not() {
  last_shows pixel_is_not "$@" || screen_shows pixel_is_not "$@" || fail "pixel ($1, $2) is $3${4:+: $4}"
}

# Whether the last screenshot, if one was taken, passes the check.
last_shows() { [ -f "$WORK/shot.png" ] && "$@"; }

# Takes screenshots until the area (WxH+X+Y) shows the same in two taken
# half a second apart, or for up to the limit: the screen has come to rest
# there, after whatever a compositing manager fades in or out.
settled_screenshot() {
  local area=$1 until=$((SECONDS + WAIT_LIMIT))
  screenshot
  convert "$WORK/shot.png" -crop "$area" +repage "$WORK/settled.png"
  while [ "$SECONDS" -lt "$until" ]; do
    sleep 0.5
    screenshot
    convert "$WORK/shot.png" -crop "$area" +repage "$WORK/settling.png"
    [ "$(differing settled settling)" = 0 ] && return 0
    mv "$WORK/settling.png" "$WORK/settled.png"
  done
  fail "the screen at $area did not come to rest"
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
# a user types it: returns once NAME.png (or the file given after the name)
# is written and the dialog gone.
save_through_button() {
  local dialog file=${4:-$3.png}
  xdotool mousemove "$1" "$2" click 1
  dialog=$(wait_window "Save Image File")
  xdotool key --window "$dialog" ctrl+a
  xdotool type --window "$dialog" --delay 20 "$3"
  key_and_let_go "$dialog" Return
  eventually test -s "$file" || fail "no file saved as $file"
  # Gone before the next save looks for its dialog.
  wait_gone "$dialog" "the save dialog"
}

# A folder in the build folder for files that carry access lists and
# extended attributes: $WORK, in /tmp, may be on a tmpfs, which keeps no
# user.* attributes on kernels before 6.6. Sets ATTRIBUTED to it; it goes
# at the end with $WORK.
make_attributed_folder() {
  ATTRIBUTED=$(mktemp -d "$BUILD_DIR/e2e-attributes-XXXXXX")
  touch "$ATTRIBUTED/probe"
  { setfacl -m u:daemon:r-- "$ATTRIBUTED/probe" && setfattr -n user.probe -v 1 "$ATTRIBUTED/probe"; } 2>"$WORK/probe.log" ||
    fail "the build folder's file system keeps no access lists or user.* attributes: $(cat "$WORK/probe.log")"
  rm "$ATTRIBUTED/probe"
}

# Gives the file an access list that lets the daemon user read and write
# it, and an extended attribute. The list's mask then allows reading and
# writing where the owning group may only read, and the mode shows the mask
# in place of the group's bits.
give_access_list() {
  setfacl -m u:daemon:rw- "$1"
  setfattr -n user.origin -v camera "$1"
}

# Who may do what with the file, and its extended attribute, as stat,
# getfacl and getfattr show them.
access_of() {
  stat -c %a "$1"
  getfacl --omit-header --absolute-names "$1"
  getfattr --absolute-names --only-values -n user.origin "$1" 2>&1 || true
}

# Fails unless the file has what access_of told of it before (the second
# argument); the third names it.
expect_access() {
  local now
  now=$(access_of "$1")
  [ "$now" = "$2" ] || fail "$3 lost who may do what with it, or its attribute (- before, + now):
$(diff -u <(echo "$2") <(echo "$now") | tail -n +3)"
}

# Whether the program has ended.
program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }

# Fails unless the program ends, with exit code $2 (0 unless given), after
# what the first argument tells ("its window closed").
expect_program_ends() {
  local status
  eventually program_ended || fail "the program still runs after $1"
  wait "$PROGRAM_PID" && status=0 || status=$?
  [ "$status" = "${2:-0}" ] || fail "$1: exit code $status, not ${2:-0}: $(tail -n 5 "$WORK/program.log")"
}

# Presses the left button at (x, y), moves in ten steps by (dx, dy) and lets
# go, at the pace of a hand. Nothing waits for what the drag does: a test
# waits for its outcome before the pointer moves on, as the program takes a
# drag step it handles late to wherever the pointer is by then, even once
# the button is let go.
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

# Starts a blue window at (left, top, width, height) that logs every click it
# receives to $WORK/clicks.log, and waits until it shows; started before the
# program, it lies beneath. Sets CLICK_TARGET to its id, and CLICK_MARK to
# a point of it, its bottom-left corner, that a click_is_taken test clicks.
start_click_target() {
  "$BUILD_DIR/e2e_clicktarget" "$@" >"$WORK/clicks.log" 2>&1 &
  PIDS+=($!)
  CLICK_TARGET=$(wait_window "click target")
  CLICK_MARK="$(($1 + 2)) $(($2 + $4 - 3))"
}

# How many clicks at (x, y) the click target logged.
clicks_at() { grep -c "^click $1 $2\$" "$WORK/clicks.log" || true; }
clicked_more() { [ "$(clicks_at "$1" "$2")" -gt "$3" ]; }
pointer_goes_to() { [ "$(window_under_pointer "$1" "$2")" = "$(top_level_of "$3")" ]; }
pointer_avoids() { [ "$(window_under_pointer "$1" "$2")" != "$(top_level_of "$3")" ]; }

# Succeeds when a click at (x, y) reaches the click target below: once the X
# server sends the pointer there to it (the program may still be changing
# what it takes), the click goes, and the target logs it.
click_passes() {
  local before
  eventually pointer_goes_to "$1" "$2" "$CLICK_TARGET" || return 1
  before=$(clicks_at "$1" "$2")
  xdotool click 1
  eventually clicked_more "$1" "$2" "$before"
}

# Succeeds when a click at (x, y) is taken by a window above the click
# target: once the X server sends the pointer there elsewhere, the click
# goes, then one at the target's mark, and the target logs only that one.
# It logs clicks in the order they come, so once it logged the mark's, the
# first had come if it ever would.
click_is_taken() {
  local before mark
  eventually pointer_avoids "$1" "$2" "$CLICK_TARGET" || return 1
  before=$(clicks_at "$1" "$2")
  xdotool click 1
  read -r -a mark <<<"$CLICK_MARK"
  mark+=("$(clicks_at "${mark[@]}")")
  xdotool mousemove "${mark[0]}" "${mark[1]}" click 1
  eventually clicked_more "${mark[@]}" || fail "the click target logged no click at its mark ${mark[0]},${mark[1]}"
  [ "$(clicks_at "$1" "$2")" = "$before" ]
}

# Whether a window manager has taken the screen and laid out its work area.
window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK _NET_WORKAREA 2>/dev/null | grep -q "_NET_WORKAREA(CARDINAL)"; }

# Starts the openbox window manager, which frames, places, focuses and
# closes windows as a desktop does.
start_wm() {
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  PIDS+=($!)
  eventually window_manager_ready || fail "openbox did not take the screen: $(cat "$WORK/openbox.log")"
}

# The program in a new X server, its control window found.
start_app() {
  start_x
  start_program
  find_control_window
}

# The program under openbox in a new X server, its control window found.
start_under_wm() {
  start_x
  start_wm
  start_program
  find_control_window
}

# Ctrl-clicks the control window's border button and waits until its dialog
# has the keyboard: sets dialog.
open_border_dialog() {
  xdotool mousemove $((cx + 81 + 14)) "$strip" keydown ctrl click 1 keyup ctrl
  dialog=$(wait_window "Set Border Width in Pixels")
  wait_keys "$dialog" "the border dialog"
}

# Where a window's content stands on the screen: sets wx, wy, ww and wh.
# (xdotool's own answer is off by the frame under a window manager.)
window_place() {
  has_id "$1" || return 1
  read -r wx wy ww wh <<<"$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')"
}

# The decorations the window manager names around a window (none without
# one): sets left, right, top and bottom.
frame_extents() {
  local extents
  left=0 right=0 top=0 bottom=0
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep = || true)
  [ -z "$extents" ] || read -r left right top bottom <<<"$(sed 's/.*= //; s/,/ /g' <<<"$extents")"
}

# What shows of a window: its content and the decorations the window
# manager names around it. Sets vx, vy, vw and vh.
visible_frame() {
  local left right top bottom
  window_place "$1"
  frame_extents "$1"
  vx=$((wx - left)) vy=$((wy - top)) vw=$((ww + left + right)) vh=$((wh + top + bottom))
}

# Waits until the window stands at the same place at two looks in a row (a
# toolkit may move a window it has just shown): sets wx, wy, ww and wh.
wait_placed() {
  place_seen=""
  eventually window_stands "$1" || fail "window $1 did not come to rest"
}
window_stands() {
  window_place "$1"
  [ "$wx $wy $ww $wh" = "$place_seen" ] && return 0
  place_seen="$wx $wy $ww $wh"
  return 1
}

# Waits for the control window, the one 325 wide with a menu bar above its
# strip (times the display's scale factor, if one is given, in device
# pixels), until it stands at the same place at two looks in a row: sets
# control (its id), cx and cy (its position), ch (its height) and strip (the
# middle of its button strip).
find_control_window() {
  local scale=${1:-1}
  control_seen=""
  eventually control_window_stands "$scale" || fail "no control window of width $((325 * scale))"
  strip=$((cy + ch - 14 * scale))
}
control_window_stands() {
  local id found=""
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid" 2>/dev/null); do
    window_place "$id"
    if [ "$ww" = $((325 * $1)) ] && [ "$wh" -gt $((28 * $1)) ]; then found="$id $wx $wy $wh"; fi
  done
  if [ -n "$found" ] && [ "$found" = "$control_seen" ]; then
    read -r control cx cy ch <<<"$found"
    return 0
  fi
  control_seen=$found
  return 1
}

# Opens the menu of the control window's menu bar that has this many titles
# before it (0 the File menu, 1 the Edit menu) and waits until it shows:
# the first title is found by its text on the screen, wherever the font
# puts it, clicked, and the keyboard goes on from its menu. Sets typed to
# the menu's window.
open_control_menu() {
  local bar text x y h first
  # The menu bar, all the control window holds above its strip, less a
  # line at its edges.
  bar="323x$((ch - 28 - 2))+$((cx + 1))+$((cy + 1))"
  screenshot
  text=$(convert "$WORK/shot.png" -crop "$bar" +repage -fuzz 20% -trim -format '%[fx:page.x] %[fx:page.y] %h' info:)
  read -r x y h <<<"$text"
  xdotool mousemove $((cx + 1 + x + 1)) $((cy + 1 + y + h / 2)) click 1
  eventually type_shown MENU || fail "no menu dropped from the first title of the menu bar"
  first=$typed
  for _ in $(seq "$1"); do
    xdotool key Right
    eventually another_menu_shown "$first" || fail "no next menu dropped as Right was typed"
    first=$typed
  done
}
another_menu_shown() { type_shown MENU && [ "$typed" != "$1" ]; }

# The overlay's window: the program's window that no window manager handles.
overlay_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid" 2>/dev/null); do
    xwininfo -id "$id" | grep -q "Override Redirect State: yes" && echo "$id" && return 0
  done
  return 1
}

# The lookups of the overlay's window fail, and say nothing, while the
# program shows none (before it comes, or while it makes the window anew),
# so that a wait for what they read goes on.

# The overlay window's shapes as the X server holds them, "N WxH+X+Y": N
# rectangles within those extents. Sets bounding and input.
overlay_shapes() {
  local id shapes
  id=$(overlay_window) && shapes=$("$BUILD_DIR/e2e_windowshapes" "$id") && [[ "$shapes" != *" none"* ]] || return 1
  bounding=$(awk '/^bounding/ {print $2, $3}' <<<"$shapes")
  input=$(awk '/^input/ {print $2, $3}' <<<"$shapes")
}

# The overlay's rectangle on the screen: sets ox, oy, ow, oh. Its window's
# origin is the overlay's; its bounding shape reaches the overlay's right
# and bottom edges (the rectangle itself with a compositing manager, the
# outline without, where the program's windows do not cut it away).
overlay_rect() {
  local id bw bh bx by
  id=$(overlay_window) && window_place "$id" && overlay_shapes || return 1
  read -r bw bh bx by <<<"$(tr 'x+' '  ' <<<"${bounding#* }")"
  ox=$wx; oy=$wy; ow=$((bx + bw)); oh=$((by + bh))
}

# Whether the overlay's window stands at (x, y).
overlay_stands_at() {
  local id
  id=$(overlay_window) && window_place "$id" && [ "$wx,$wy" = "$1,$2" ]
}

# Waits until the overlay's window stands at (x, y), as a drag should have
# put it; a third argument tells how it got there.
wait_overlay_at() {
  eventually overlay_stands_at "$1" "$2" || fail "the overlay stands at $wx,$wy, not $1,$2${3:+ ($3)}"
}

# Drags the overlay by its top band to 100,60 and its corner to 1819,1019,
# over most of a 1920x1080 screen: its golden lines cross at 756,426,
# 1162,426, 756,652 and 1162,652. The first argument names the run in a
# failure.
overlay_over_most_of_screen() {
  drag $((L + 162)) $((T + 18)) $((100 - L)) $((60 - T))
  wait_overlay_at 100 60 "$1: dragged by its top band"
  drag $((100 + 323)) $((60 + 199)) $((1819 - 100 - 323)) $((1019 - 60 - 199))
}

# The pointer moved to the screen's far corner, out of what is looked at.
park_pointer() { xdotool mousemove 1900 1060; }

# How many pixels of the picture $WORK/$1.png differ from those of $WORK/$2.png.
differing() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true; }

# How many pixels of the picture $2 within the area $3 (WxH+X+Y) are of the
# colour $1 (#RRGGBB).
pixels_of() { convert "$2" -crop "$3" +repage txt:- | grep -c "$1" || true; }

# How many pixels of the picture $1 within the area $2 (WxH+X+Y) are guide red.
red_in() { pixels_of '#FF0000' "$1" "$2"; }

# What the X server finds under the pointer: the top-level window (a
# frame, under a window manager) that takes a click there.
window_under_pointer() {
  xdotool mousemove "$1" "$2"
  "$BUILD_DIR/e2e_pointerwindow"
}

# The top-level window (a frame, under a window manager) that holds a window.
top_level_of() {
  local id=$1 parent
  has_id "$id" || return 1
  while parent=$(xwininfo -tree -id "$id" | awk '/Parent window id/ {print $4, $5}') && [[ "$parent" != *"(the"* ]]; do
    id=${parent%% *}
  done
  printf '%d' "$id"
}

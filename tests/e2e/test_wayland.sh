#!/usr/bin/env bash
# In a Wayland session (headless sway with XWayland) a grab by an X11 client
# reads other programs' windows as black, so saving and copying go through
# the desktop's screenshot portal: the pictures show the Wayland window under
# the overlay and the guides. With the portal gone, saving says the desktop
# did not allow a screenshot and writes nothing.
#
# sway refuses to run as root: as root the session runs as a user made for
# this test and removed after it, named after the test's first process.
#
# As root the session runs in namespaces of its own. Its first process dies
# with the test's process, and every process of the session with it: killed
# even with SIGKILL, as a ctest time-out may kill it, the test leaves nothing
# running. Its /tmp is a file system of its own and its network too, so
# XWayland's display lock and sockets and the session's files meet no other
# X server and go with the session. A run first removes the user a killed
# one left.
if [ "$(id -u)" = 0 ] && [ -z "${QDV_WAYLAND_RUN:-}" ]; then
  for user in $(getent passwd | cut -d: -f1 | grep -x 'qdv-wayland-[0-9]*' || true); do
    # A run still going is another's.
    ! kill -0 "${user#qdv-wayland-}" 2>/dev/null || continue
    userdel "$user" 2>/dev/null || true
  done
  export QDV_WAYLAND_RUN=$$
  setpriv --pdeathsig KILL unshare --pid --net --mount-proc --kill-child bash "$0" "$@" &
  session=$!
  # unshare holds TERM and INT back in its own process: the session's first
  # process takes a TERM and ends the test with its cleaning. A command run
  # in the background ignores INT, so INT goes on as TERM too.
  end_session() { pkill -TERM -P "$session" || kill -KILL "$session" 2>/dev/null; }
  trap end_session TERM INT
  wait "$session"
  status=$?
  # A signal ends the wait before the session has ended.
  while kill -0 "$session" 2>/dev/null; do
    wait "$session"
    status=$?
  done
  exit "$status"
fi
# The first process of a process namespace takes only the signals it has a
# handler for.
trap 'exit 1' TERM INT
if [ -n "${QDV_WAYLAND_RUN:-}" ]; then
  # The machine's /tmp, where a failure's screenshot is kept, is reached
  # through this descriptor once the session's own covers it.
  exec {machine_tmp}</tmp
  KEEP_IN=/proc/self/fd/$machine_tmp
  # The project and the program may lie in the machine's /tmp (a clone
  # there): they are bound back to their places in the session's, through
  # the descriptors opened before, as their names lead into the new /tmp.
  project=$(cd "$(dirname "$0")/../.." && pwd)
  programs=$(cd "$(dirname "$1")" && pwd)
  exec {project_fd}<"$project" {programs_fd}<"$programs"
  mount -t tmpfs -o mode=1777 qdv-wayland /tmp
  # Made by root for every user, as on a desktop: XWayland, run as the
  # session's user, would make it its own.
  mkdir -m 1777 /tmp/.X11-unix
  for place in "$project:$project_fd" "$programs:$programs_fd"; do
    folder=${place%:*}
    case "$folder" in
      "$project"/*) [ "$folder" = "$programs" ] && continue ;;
    esac
    case "$folder" in
      /tmp/*) mkdir -p "$folder" && mount --no-canonicalize --bind "/proc/self/fd/${place##*:}" "$folder" ;;
    esac
  done
fi
source "$(dirname "$0")/lib.sh" || exit 1

for tool in sway Xwayland pipewire grim xclip dbus-daemon dbus-send setpriv /usr/libexec/xdg-desktop-portal \
  /usr/libexec/xdg-desktop-portal-wlr /usr/libexec/xdg-desktop-portal-gtk; do
  command -v "$tool" >/dev/null || fail "$tool is missing: run scripts/install-deps"
done
# The wlr portal always writes its picture here, whoever asks.
[ ! -e /tmp/out.png ] || fail "/tmp/out.png is in the way of the portal's picture"

chmod 755 "$WORK"
RUN="$WORK/run"  # the session's runtime folder, its home and its files
mkdir -m 0700 "$RUN"
as_user=()
SESSION_USER=""
if [ "$(id -u)" = 0 ]; then
  SESSION_USER="qdv-wayland-$QDV_WAYLAND_RUN"
  useradd --system --no-create-home --shell /usr/sbin/nologin "$SESSION_USER"
  chown "$SESSION_USER:" "$RUN"
  as_user=(setpriv --reuid="$(id -u "$SESSION_USER")" --regid="$(id -g "$SESSION_USER")" --clear-groups)
fi

wayland_cleanup() {
  local status=$? i pid log
  trap '' PIPE  # a reader gone from the output must not stop the cleaning
  if [ "$status" != 0 ]; then
    keep_folder
    [ -z "${x_display:-}" ] || in_session grim - >"$KEPT/screen-now.png" 2>/dev/null &&
      echo "screenshot kept in $KEPT_NAME/screen-now.png" >&2
    for log in "$WORK"/*.log; do
      [ -s "$log" ] && { echo "--- $(basename "$log"):"; tail -n 20 "$log"; } >&2
    done
  fi
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do kill "${PIDS[i]}" 2>/dev/null || true; done
  PIDS=()
  if [ -n "$SESSION_USER" ]; then
    # What the session's own processes started (XWayland, the portal's grim)
    # belongs to the test's user alone.
    for _ in $(seq 50); do pgrep -u "$SESSION_USER" >/dev/null || break; sleep 0.1; done
    for pid in $(pgrep -u "$SESSION_USER"); do kill -9 "$pid" 2>/dev/null || true; done
    for _ in $(seq 50); do pgrep -u "$SESSION_USER" >/dev/null || break; sleep 0.1; done
  fi
  cleanup
  [ -z "$SESSION_USER" ] || userdel "$SESSION_USER" 2>/dev/null || true
}
trap wayland_cleanup EXIT

# The program and its pictures where the session's user can read them.
mkdir "$WORK/app"
cp -r "$PROGRAM" "$BUILD_DIR/resources" "$BUILD_DIR/e2e_clicktarget" "$BUILD_DIR/e2e_waylandpointer" "$BUILD_DIR/e2e_windowshapes" \
  "$WORK/app/"
chmod -R a+rX "$WORK/app"

session_env=(HOME="$RUN" PATH=/usr/local/bin:/usr/bin:/bin XDG_RUNTIME_DIR="$RUN" XDG_CURRENT_DESKTOP=sway
  DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN/bus" NO_AT_BRIDGE=1 LANG=C.UTF-8)
# A sanitizer build keeps its options.
for option in ASAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!option:-}" ] || session_env+=("$option=${!option}")
done
in_session() { "${as_user[@]}" env -i "${session_env[@]}" "$@"; }
# Starts a process of the session; its output goes to $WORK/<name>.log.
start_in_session() {
  local name=$1
  shift
  # Not through in_session: the process id must be the program's own.
  "${as_user[@]}" env -i "${session_env[@]}" "$@" >"$WORK/$name.log" 2>&1 &
  PIDS+=($!)
}
# XWayland takes X clients of the session's user only.
xdotool() { in_session xdotool "$@"; }
xclip() { in_session xclip "$@"; }
xwininfo() { in_session xwininfo "$@"; }

# The session's own bus: nothing on it starts on demand, so every service
# is one this test started and stops.
cat >"$WORK/bus.conf" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$RUN/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
start_in_session bus dbus-daemon --config-file="$WORK/bus.conf" --nofork
bus_up() { [ -S "$RUN/bus" ]; }
eventually bus_up || fail "the session bus did not start"

on_bus() {
  in_session dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q "boolean true"
}
wait_name() {
  eventually on_bus "$1" && return 0
  fail "$1 did not come on the session bus (see $WORK/*.log)"
}

# Headless sway with XWayland; every window floats. XWayland's display
# number is whatever is free, so sway writes it down.
cat >"$WORK/sway.conf" <<EOF
output HEADLESS-1 resolution 1920x1080 position 0 0
xwayland enable
for_window [app_id=".*"] floating enable
for_window [class=".*"] floating enable
exec sh -c 'dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XDG_CURRENT_DESKTOP SWAYSOCK; echo "\$WAYLAND_DISPLAY \$DISPLAY \$SWAYSOCK" >$RUN/session.tmp && mv $RUN/session.tmp $RUN/session'
EOF
session_env+=(WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman)
start_in_session sway sway -c "$WORK/sway.conf"
session_written() { [ -s "$RUN/session" ]; }
eventually session_written || fail "sway did not start (see $WORK/sway.log)"
read -r wayland_display x_display swaysock <"$RUN/session"
session_env+=(WAYLAND_DISPLAY="$wayland_display" DISPLAY="$x_display" SWAYSOCK="$swaysock")

# The wlr portal needs PipeWire; xdg-desktop-portal offers screenshots only
# with an access backend, which the GTK portal brings.
start_in_session pipewire pipewire
pipewire_up() { [ -S "$RUN/pipewire-0" ]; }
eventually pipewire_up || fail "PipeWire did not start"
start_in_session portal-wlr /usr/libexec/xdg-desktop-portal-wlr
start_in_session portal-gtk /usr/libexec/xdg-desktop-portal-gtk
wait_name org.freedesktop.impl.portal.desktop.wlr
wait_name org.freedesktop.impl.portal.desktop.gtk
start_in_session portal /usr/libexec/xdg-desktop-portal
PORTAL_PID=$!
wait_name org.freedesktop.portal.Desktop

# A blue Wayland-native window, which sway centres; the overlay stands where
# the program puts it, over the window's upper half.
start_in_session target env QT_QPA_PLATFORM=wayland "$WORK/app/e2e_clicktarget" 0 0 1000 800
blue_shown() { in_session swaymsg -t get_tree | grep -q '"app_id": "e2e_clicktarget"'; }
eventually blue_shown || fail "the blue window did not show"
start_in_session program "$WORK/app/$(basename "$PROGRAM")"
PROGRAM_PID=$!

# Find the overlay, and the control window beside it. The overlay's window
# is the other one of the program's name once the banner has gone: on a
# Wayland desktop it is the 324x200 overlay's own size.
program_windows_shown() {
  local id size sizes=""
  overlay=""
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid" 2>/dev/null); do
    size=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry/ {print $2}')
    sizes+=" $size"
    [[ "$size" == 325x* ]] || overlay=$id
  done
  [ -n "$overlay" ] && [ "$(wc -w <<<"$sizes")" = 2 ] && [[ "$sizes" == *" 325x"* ]]
}
eventually program_windows_shown || fail "no overlay window"
read -r ox oy <<<"$(xdotool getwindowgeometry "$overlay" | awk '/Position/ {print $2}' | tr ',' ' ')"
[ "$ox,$oy" = "$L,$T" ] || fail "the overlay stands at $ox,$oy, not where the program put it ($L,$T)"

# Moves the control window by the compositor's command and waits until it
# has moved and come to rest there.
control_left() { window_place "$control"; [ "$wx $wy" != "$1" ]; }
move_control() {
  local before="$cx $cy"
  in_session swaymsg "[id=$control] move position $1 $2" >/dev/null
  eventually control_left "$before" || fail "the control window did not move from $before to $1,$2"
  find_control_window
  save_button=$((cx + 270 + 14))
  copy_button=$((cx + 297 + 14))
}
# The control window, centred too, moves off the overlay.
find_control_window
move_control 100 100

# The picture of one screen pixel of a file, as RRGGBB.
file_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1 | tr -d '#'
}
# Whether the screen under the overlay, as the compositor shows it now, is
# the picture $1 but for the rectangle $2 ("x0,y0 x1,y1" of the picture):
# sets differ.
screen_under_overlay_is() {
  local leave_out=()
  [ -z "${2:-}" ] || leave_out=(-fill black -draw "rectangle $2")
  in_session grim "$RUN/screen.png"
  convert "$RUN/screen.png" -crop "324x200+$ox+$oy" +repage "${leave_out[@]}" "$WORK/expected.png"
  convert "$1" "${leave_out[@]}" "$WORK/compared.png"
  differ=$(differing compared expected)
  [ "$differ" = 0 ]
}
# The saved (or copied) picture is what the compositor shows under the
# overlay, once it has come to rest: the blue window and the red guides. A
# third argument, a rectangle of the picture as "x0,y0 x1,y1", is left out.
expect_screen_under_overlay() {
  [ "$(identify -format '%wx%h' "$1")" = 324x200 ] || fail "$2 is not 324x200"
  [ "$(file_pixel "$1" 123 100)" = FF0000 ] || fail "$2 lacks the golden line"
  [ "$(file_pixel "$1" 60 50)" = 0000FF ] || fail "$2 shows $(file_pixel "$1" 60 50), not the blue window"
  eventually screen_under_overlay_is "$1" "${3:-}" && return 0
  keep_folder
  cp "$WORK/compared.png" "$KEPT/picture.png" && cp "$WORK/expected.png" "$KEPT/screen-under-overlay.png" &&
    echo "the picture and the screen under the overlay kept in $KEPT_NAME" >&2
  fail "$differ pixels of $2 differ from the screen"
}
# Whether the clipboard holds a picture other than the file $1 (if given):
# puts it in $WORK/copied.png.
clipboard_has_new_picture() {
  xclip -selection clipboard -t image/png -o >"$WORK/copied.png" 2>/dev/null && [ -s "$WORK/copied.png" ] &&
    { [ -z "${1:-}" ] || ! cmp -s "$WORK/copied.png" "$1"; }
}

# Save through the save button and its dialog.
save_through_button "$save_button" "$strip" "$RUN/saved"
[ ! -e /tmp/out.png ] || fail "the portal's picture was left behind"
expect_screen_under_overlay "$RUN/saved.png" "the saved picture"

# Copy through the copy button.
xdotool mousemove "$copy_button" "$strip" click 1
eventually clipboard_has_new_picture || fail "no picture on the clipboard"
[ ! -e /tmp/out.png ] || fail "the portal's picture was left behind"
expect_screen_under_overlay "$WORK/copied.png" "the copied picture"

# The control window moved over the overlay's lower part shows whole,
# without the guides, and takes the click on its copy button there: the
# copied picture is the screen under the overlay with the control window.
grid_top=$T
move_control $L $((grid_top + 120))
[ "$strip" -gt "$grid_top" ] && [ "$strip" -lt $((grid_top + 200)) ] || fail "the control window's buttons are not over the overlay"
no_guides_over_control() {
  in_session grim "$RUN/screen.png"
  [ "$(red_in "$RUN/screen.png" "325x$((ch - 20))+$cx+$((cy + 20))")" = 0 ]
}
eventually no_guides_over_control || fail "guides show over the control window"
mv "$WORK/copied.png" "$WORK/copied-before.png"
xdotool mousemove "$copy_button" "$strip" click 1
eventually clipboard_has_new_picture "$WORK/copied-before.png" || fail "no new picture on the clipboard"
# The copy button under the pointer is left out: the picture shows it as it
# looked at the click (pressed, lit by the pointer, or not yet), the screen
# as it looks after.
expect_screen_under_overlay "$WORK/copied.png" "the picture copied through the control window" \
  "$((cx + 297 - ox)),$((strip - 14 - oy)) $((cx + 297 + 27 - ox)),$((strip + 13 - oy))"
[ "$(red_in "$WORK/copied.png" "325x$((ch - 20))+$((cx - ox))+$((cy + 20 - oy))")" = 0 ] ||
  fail "the copied picture shows guides over the control window"

# Smaller, the overlay leaves nothing of itself outside: wlroots shows an X
# window's whole buffer, whatever its shape says. Around the overlay lies
# the blue window alone, after the Orientation button and after a drag of
# its corner outward and back in past where it began.
move_control 100 100
overlay_size() { xwininfo -id "$overlay" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h}'; }
overlay_is() { [ "$(overlay_size)" = "$1" ]; }
# Waits until the overlay's window has this size; the second argument says
# after what.
wait_overlay_size() { eventually overlay_is "$1" || fail "the overlay is $(overlay_size), not $1, $2"; }
# Pixels of WxH+X+Y of the screen that are not the blue window: sets got.
blue_in() {
  in_session grim "$RUN/screen.png"
  got=$(convert "$RUN/screen.png" -crop "$1" +repage txt:- | tail -n +2 | grep -vc '#0000FF' || true)
  [ "$got" = 0 ]
}
# expect_blue_around W H OUTER_W OUTER_H WHY: the overlay is W x H, and of
# the OUTER_W x OUTER_H from its corner only it is not the blue window.
expect_blue_around() {
  local area
  wait_overlay_size "${1}x$2" "$5"
  for area in "$(($3 - $1))x$4+$((ox + $1))+$oy" "$3x$(($4 - $2))+$ox+$((oy + $2))"; do
    [[ "$area" != 0x* && "$area" != *x0+* ]] || continue
    eventually blue_in "$area" || fail "$got pixels of $area, outside the $1x$2 overlay, are not the blue window below ($5)"
  done
}
xdotool mousemove $((cx + 27 * 6 + 14)) "$strip" click 1
expect_blue_around 200 324 324 324 "turned to portrait"
xdotool mousemove $((cx + 27 * 6 + 14)) "$strip" click 1
expect_blue_around 324 200 324 324 "turned back"
drag $((ox + 323)) $((oy + 199)) 300 250
wait_overlay_size 624x450 "dragged larger"
drag $((ox + 623)) $((oy + 449)) -450 -350
expect_blue_around 174 100 624 450 "dragged larger and back in"

# Over an X11 window that has the focus, which sway puts on top of the X
# server's stack, the overlay still takes the drag of its corner, out and
# back, and the window under it gets no click.
start_in_session xtarget env QT_QPA_PLATFORM=xcb "$WORK/app/e2e_clicktarget" 0 0 600 400
xtarget='[class="e2e_clicktarget"]'
x11_target_shown() { in_session swaymsg -t get_tree | grep -q '"class": "e2e_clicktarget"'; }
eventually x11_target_shown || fail "no X11 window to put under the overlay"
in_session swaymsg "$xtarget move position $((ox - 100)) $((oy - 50))" >/dev/null
in_session swaymsg "$xtarget focus" >/dev/null
# The compositor's own pointer, a step at a time: each returns once the
# compositor has it.
coproc POINTER { in_session "$WORK/app/e2e_waylandpointer" 1920 1080; }
PIDS+=("$POINTER_PID")
pointer() {
  local reply
  echo "$*" >&"${POINTER[1]}"
  read -r -t "$WAIT_LIMIT" reply <&"${POINTER[0]}" && [ "$reply" = ok ] || fail "the compositor's pointer did not take \"$*\""
}
# Drags the overlay's corner from (x, y), well inside it, by STEPS steps of
# (dx, dy), each once the overlay has followed the one before: sway holds
# the pointer for no window that no window manager handles, so a pointer
# that ran ahead of the overlay's edge (or of the size sway last took in)
# would leave it.
drag_corner() {
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 i w h
  IFS=x read -r w h <<<"$(overlay_size)"
  pointer move "$x" "$y"
  pointer down
  for i in $(seq "$steps"); do
    pointer move $((x + dx * i)) $((y + dy * i))
    wait_overlay_size "$((w + dx * i))x$((h + dy * i))" "step $i of a drag of its corner over a focused X11 window"
  done
  pointer up
}
drag_corner $((ox + 165)) $((oy + 91)) 2 2 10
in_session swaymsg "$xtarget focus" >/dev/null
drag_corner $((ox + 185)) $((oy + 111)) -2 -2 10
wait_overlay_size 174x100 "after a drag out and back over the focused X11 window"
! grep -q '^click' "$WORK/xtarget.log" || fail "the X11 window under the overlay got the drag's click"
in_session swaymsg "$xtarget kill" >/dev/null

# Locked, the overlay's window takes no click beside the overlay: a click
# of the compositor's own pointer there reaches the Wayland window below.
xdotool mousemove $((cx + 243 + 14)) "$strip" click 1
takes_no_click() { in_session "$WORK/app/e2e_windowshapes" "$overlay" | grep -q '^input 0 '; }
eventually takes_no_click || fail "the locked overlay still takes clicks"
blue_clicks() { grep -c '^click' "$WORK/target.log" || true; }
pointer_click() { in_session "$WORK/app/e2e_waylandpointer" "$1" "$2" 1920 1080 || fail "no pointer of the compositor's"; }
blue_clicked_more() { [ "$(blue_clicks)" -gt "$1" ]; }
before=$(blue_clicks)
pointer_click 500 700
eventually blue_clicked_more "$before" || fail "a click of the compositor's pointer did not reach the blue window"
before=$(blue_clicks)
pointer_click $((ox + 174 + 20)) $((oy + 50))
eventually blue_clicked_more "$before" || fail "a click beside the locked overlay did not reach the Wayland window below"

# Without the portal: a message, no save dialog, no file.
kill "$PORTAL_PID"
portal_gone() { ! on_bus org.freedesktop.portal.Desktop; }
eventually portal_gone || fail "the portal did not stop"
rm "$RUN/saved.png"
xdotool mousemove "$save_button" "$strip" click 1
message_shown() {
  local id
  message=""
  for id in $(xdotool search --onlyvisible --name "Quorvande Devuva Varid"); do
    [ "$id" != "$overlay" ] && [ "$id" != "$control" ] && message=$id
  done
  [ -n "$message" ]
}
eventually message_shown || fail "no message without the portal"
# Only a failed capture gives a message before the save dialog; its words
# are checked in-process.
[ -z "$(xdotool search --onlyvisible --name "Save Image File")" ] || fail "the save dialog opened without a capture"
key_and_let_go "$message" Return
wait_gone "$message" "the message"
[ -z "$(ls "$RUN"/saved* 2>/dev/null)" ] || fail "a file was saved without a capture"
[ ! -e /tmp/out.png ] || fail "a portal's picture was left behind"

# The control window moved to the right of the 1920x1080 output, then the
# output scaled by 1.5: the desktop becomes 1280x720 and the program brings
# the control window wholly onto it. The scale goes back afterwards.
desktop_size() { xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h}'; }
desktop_is() { [ "$(desktop_size)" = "$1" ]; }
move_control 1500 100
[ "$cx" -ge 1400 ] || fail "the control window did not move to the right (it is at $cx,$cy)"
in_session swaymsg output HEADLESS-1 scale 1.5 >/dev/null
eventually desktop_is 1280x720 || fail "the scaled desktop is $(desktop_size), not 1280x720"
control_on_scaled_desktop() {
  window_place "$control"
  [ "$wx" -ge 0 ] && [ "$wy" -ge 0 ] && [ $((wx + ww)) -le 1280 ] && [ $((wy + wh)) -le 720 ]
}
eventually control_on_scaled_desktop ||
  fail "the control window stays at ${ww}x${wh}+$wx+$wy, not wholly on the 1280x720 desktop"
in_session swaymsg output HEADLESS-1 scale 1 >/dev/null
eventually desktop_is 1920x1080 || fail "the desktop did not come back to 1920x1080"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "wayland: ok"

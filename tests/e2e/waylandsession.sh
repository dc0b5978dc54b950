# Sourced by the tests of a Wayland session: headless sway with XWayland,
# and on request the desktop's screenshot portal, with the program started
# in it. The program's X11 windows are reached by xdotool through XWayland;
# the compositor is asked by swaymsg.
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
  # The session's temporary folder is its own /tmp, which goes with it.
  export TMPDIR=/tmp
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
  "$BUILD_DIR/e2e_fakeportal" "$WORK/app/"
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
xprop() { in_session xprop "$@"; }

# The session's own bus, which the portal takes its requests on.
start_bus "$RUN/bus" "${as_user[@]}" env -i "${session_env[@]}"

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


# Starts the desktop's screenshot portal on the session's bus. The wlr
# portal needs PipeWire; xdg-desktop-portal offers screenshots only with an
# access backend, which the GTK portal brings. Sets PORTAL_PID.
start_portal() {
  start_in_session pipewire pipewire
  eventually pipewire_up || fail "PipeWire did not start"
  start_in_session portal-wlr /usr/libexec/xdg-desktop-portal-wlr
  start_in_session portal-gtk /usr/libexec/xdg-desktop-portal-gtk
  wait_name org.freedesktop.impl.portal.desktop.wlr
  wait_name org.freedesktop.impl.portal.desktop.gtk
  start_in_session portal /usr/libexec/xdg-desktop-portal
  PORTAL_PID=$!
  wait_name org.freedesktop.portal.Desktop
}
pipewire_up() { [ -S "$RUN/pipewire-0" ]; }

# Starts the program in the session, with the environment given as
# NAME=VALUE words, and finds its windows: sets PROGRAM_PID, overlay (the
# overlay's window, which stands where the program puts it, at ox,oy),
# control, cx, cy, ch and strip (find_control_window), and save_button and
# copy_button (the x of each on the strip). The control window, which sway
# centres over the overlay, is moved off it to 100,100.
start_program_in_session() {
  start_in_session program env "$@" "$WORK/app/$(basename "$PROGRAM")"
  PROGRAM_PID=$!
  eventually program_windows_shown || fail "no overlay window"
  read -r ox oy <<<"$(xdotool getwindowgeometry "$overlay" | awk '/Position/ {print $2}' | tr ',' ' ')"
  [ "$ox,$oy" = "$L,$T" ] || fail "the overlay stands at $ox,$oy, not where the program put it ($L,$T)"
  find_control_window
  move_control 100 100
}
# Whether the overlay and the control window show. The overlay's window is
# the other one of the program's name once the banner has gone: on a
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

# Moves the control window by the compositor's command and waits until it
# has moved and come to rest there. sway makes a floating window at least
# 50 pixels high (its floating_minimum_size): the control window, which
# asks for its menu bar and its 28-pixel strip below it (less than 50 in a
# small font), gets the rest below the strip, whose middle lies 14 pixels
# above the bottom of the height the program asks.
move_control() {
  local before="$cx $cy" asked
  in_session swaymsg "[id=$control] move position $1 $2" >/dev/null
  eventually control_left "$before" || fail "the control window did not move from $before to $1,$2"
  find_control_window
  asked=$(xprop -id "$control" WM_NORMAL_HINTS | awk '/program specified minimum size/ {print $NF}')
  strip=$((cy + asked - 14))
  save_button=$((cx + 270 + 14))
  copy_button=$((cx + 297 + 14))
}
control_left() { window_place "$control"; [ "$wx $wy" != "$1" ]; }

# The size of the overlay's window, as WxH.
overlay_size() { xwininfo -id "$overlay" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h}'; }
overlay_is() { [ "$(overlay_size)" = "$1" ]; }
# Waits until the overlay's window has this size; the second argument says
# after what.
wait_overlay_size() { eventually overlay_is "$1" || fail "the overlay is $(overlay_size), not $1, $2"; }

# The compositor's own pointer, a step at a time: "pointer move X Y",
# "pointer down", "pointer up", each returning once the compositor has it.
start_pointer() {
  coproc POINTER { in_session "$WORK/app/e2e_waylandpointer" 1920 1080; }
  PIDS+=("$POINTER_PID")
}
pointer() {
  local reply
  echo "$*" >&"${POINTER[1]}"
  read -r -t "$WAIT_LIMIT" reply <&"${POINTER[0]}" && [ "$reply" = ok ] || fail "the compositor's pointer did not take \"$*\""
}
# Drags the overlay's corner from (x, y), well inside it, by STEPS steps of
# (dx, dy), each once the overlay has followed the one before: sway holds
# the pointer for no window that no window manager handles, so a pointer
# that ran ahead of the overlay's edge (or of the size sway last took in)
# would leave it. The last argument says over what, for a failure.
drag_corner() {
  local x=$1 y=$2 dx=$3 dy=$4 steps=$5 i w h
  IFS=x read -r w h <<<"$(overlay_size)"
  pointer move "$x" "$y"
  pointer down
  for i in $(seq "$steps"); do
    pointer move $((x + dx * i)) $((y + dy * i))
    wait_overlay_size "$((w + dx * i))x$((h + dy * i))" "step $i of a drag of its corner over $6"
  done
  pointer up
}

# The size of the desktop, as XWayland's root window has it, as WxH.
desktop_size() { xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w "x" h}'; }
desktop_is() { [ "$(desktop_size)" = "$1" ]; }

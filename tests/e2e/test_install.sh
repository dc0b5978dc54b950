#!/usr/bin/env bash
# `cmake --install` into a prefix puts there the program, its pictures, a
# desktop entry, the icon at every usual size of the hicolor theme and the
# AppStream metadata, and nothing else; the desktop's own validators accept
# them. The program started from the prefix shows its button pictures, and
# still does once the whole prefix is moved elsewhere; without a display it
# names itself as started by the PATH. The uninstall target removes every
# file and folder the install made, and no other.
source "$(dirname "$0")/lib.sh"

# An install lists in the build folder what it wrote and the folders it
# made, which the uninstall reads: the user's lists there before are put
# back once the test is done with them.
lists=(install_manifest.txt install_folders.txt)

# Takes the steps that follow the prefix and the case's name, each
# "install" into that prefix or "uninstall".
install_steps() {
  local into=$1 what=$2 list step done=yes
  shift 2
  for list in "${lists[@]}"; do
    rm -f "$WORK/users_$list"
    [ ! -e "$BUILD_DIR/$list" ] || cp -p "$BUILD_DIR/$list" "$WORK/users_$list"
  done
  : >"$WORK/install.log"
  for step in "$@"; do
    case $step in
      install) cmake --install "$BUILD_DIR" --prefix "$into" >>"$WORK/install.log" 2>&1 || done="the install failed" ;;
      uninstall)
        [ -x "$into/bin/quorvande" ] || done="nothing was installed"
        cmake --build "$BUILD_DIR" --target uninstall >>"$WORK/install.log" 2>&1 || done="the uninstall failed"
        ;;
    esac
    [ "$done" = yes ] || break
  done
  for list in "${lists[@]}"; do
    if [ -e "$WORK/users_$list" ]; then mv "$WORK/users_$list" "$BUILD_DIR/$list"; else rm -f "$BUILD_DIR/$list"; fi
  done
  [ "$done" = yes ] || fail "$what: $done: $(cat "$WORK/install.log")"
}

prefix="$WORK/prefix"
install_steps "$prefix" "installed" install

# The one desktop entry is named after the program's id, which names the rest.
entries=("$prefix"/share/applications/*.desktop)
[ ${#entries[@]} = 1 ] && [ -f "${entries[0]}" ] || fail "not one desktop entry: ${entries[*]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)
pictures="$prefix/share/$id/pictures"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
sides="16 22 24 32 48 64 128 256"

expected_files() {
  echo bin/quorvande
  ls "$BUILD_DIR/resources" | sed "s|^|share/$id/pictures/|"
  for side in $sides; do echo "share/icons/hicolor/${side}x$side/apps/$id.png"; done
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
}
installed_files() { (cd "$prefix" && find . ! -type d | sed 's|^\./||'); }
diff <(expected_files | sort) <(installed_files | sort) >"$WORK/files.diff" ||
  fail "the prefix holds other files than expected (- missing, + extra):
$(tail -n +4 "$WORK/files.diff")"
[ -x "$prefix/bin/quorvande" ] || fail "the installed program cannot be run"
diff -r "$BUILD_DIR/resources" "$pictures" >/dev/null || fail "the installed pictures differ from the built ones"

# Every validator message but an information is a failure.
desktop-file-validate "$entry" >"$WORK/desktop.log" 2>&1 && [ ! -s "$WORK/desktop.log" ] ||
  fail "desktop-file-validate: $(cat "$WORK/desktop.log")"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Icon)" = "$id" ] || fail "the entry's icon is '$(key Icon)', not $id"
[ "$(key Exec)" = quorvande ] || fail "the entry runs '$(key Exec)', not the installed quorvande"
for check in "validate --no-net $metainfo" "validate-tree --no-net $prefix"; do
  # shellcheck disable=SC2086
  appstreamcli $check >"$WORK/appstream.log" 2>&1 && ! grep -q '^ *[EW]:' "$WORK/appstream.log" ||
    fail "appstreamcli $check: $(cat "$WORK/appstream.log")"
done
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $id.desktop"

# Each icon is a PNG of its size with a transparent surround.
for side in $sides; do
  icon="$prefix/share/icons/hicolor/${side}x$side/apps/$id.png"
  seen=$(identify -format '%m %wx%h %[opaque]' "$icon")
  [ "$seen" = "PNG ${side}x$side false" ] || fail "the ${side}x$side icon is '$seen'"
done

# The control window's strip shows the golden lines of its button pictures.
gold_in_strip() { pixels_of '#C07C00' "$WORK/shot.png" "325x28+$cx+$((cy + ch - 28))"; }
buttons_pictured() { [ "$(gold_in_strip)" -gt 0 ]; }
pictures_shown() {
  screen_shows buttons_pictured || fail "$1: the control window shows no button pictures"
}

start_x
PROGRAM="$prefix/bin/quorvande"
start_program
find_control_window
pictures_shown "installed"
# A desktop on X11 matches the window to the entry by its class.
class=$(xprop -id "$control" WM_CLASS | awk -F'"' '{print $4}')
[ "$(key StartupWMClass)" = "$class" ] ||
  fail "the entry's StartupWMClass '$(key StartupWMClass)' is not the window's class '$class'"
"$BUILD_DIR/e2e_closewindow" "$control"
expect_program_ends "its window closed"

# Installed, it tells how to start it by its name on the PATH.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY PATH="$prefix/bin:$PATH" quorvande >"$WORK/refused.log" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q "DISPLAY=:99 quorvande\$" "$WORK/refused.log" && ! grep -q "scripts/run" "$WORK/refused.log" ||
  fail "installed, without a display, it does not end with status 1 telling to start quorvande (status $status): $(cat "$WORK/refused.log")"

mv "$prefix" "$WORK/moved"
PROGRAM="$WORK/moved/bin/quorvande"
start_program
find_control_window
pictures_shown "moved"
stop_session

# Installed and uninstalled, the place it went to is as it was before: into
# an empty prefix, twice, into a prefix not there yet (nor the folder that
# holds it), and where folders the install writes into were there before,
# one with another program's file, one empty, which stay.
others() {
  mkdir -p "$1/share/applications" "$1/share/metainfo"
  echo "another program's entry" >"$1/share/applications/other.desktop"
}
#  case                    prefix            made before  steps
cases=(
  "an empty prefix         place/prefix      place/prefix install uninstall"
  "installed twice         place/prefix      place/prefix install install uninstall"
  "no prefix yet           place/new/prefix  -            install uninstall"
  "others' folders         place/prefix      others       install uninstall"
)
for row in "${cases[@]}"; do
  what="${row%%  *}"
  read -r -a columns <<<"${row#"$what"}"
  into="$WORK/${columns[0]}" before=${columns[1]}
  rm -rf "$WORK/place"
  mkdir "$WORK/place"
  case $before in
    -) ;;
    others) others "$into" ;;
    *) mkdir -p "$WORK/$before" ;;
  esac
  was=$(find "$WORK/place" -printf '%y %p\n' | sort)
  install_steps "$into" "$what" "${columns[@]:2}"
  now=$(find "$WORK/place" -printf '%y %p\n' | sort)
  [ "$now" = "$was" ] || fail "$what: uninstalled, the place differs (- before, + now):
$(diff <(echo "$was") <(echo "$now") | grep '^[<>]')"
done
echo "install: ok"

#!/usr/bin/env bash
# `cmake --install` into a prefix puts there the program, its pictures, a
# desktop entry, the icon at every usual size of the hicolor theme and the
# AppStream metadata, and nothing else; the desktop's own validators accept
# them. The program started from the prefix shows its button pictures, and
# still does once the whole prefix is moved elsewhere.
source "$(dirname "$0")/lib.sh"

# An install lists what it wrote in the build folder's install_manifest.txt,
# by which the user uninstalls theirs: the list there before is put back.
manifest="$BUILD_DIR/install_manifest.txt"
users_manifest=""
[ -e "$manifest" ] && users_manifest="$WORK/users_manifest.txt" && cp -p "$manifest" "$users_manifest"
prefix="$WORK/prefix"
installed=yes
cmake --install "$BUILD_DIR" --prefix "$prefix" >"$WORK/install.log" 2>&1 || installed=no
if [ -n "$users_manifest" ]; then mv "$users_manifest" "$manifest"; else rm -f "$manifest"; fi
[ "$installed" = yes ] || fail "the install failed: $(cat "$WORK/install.log")"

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

mv "$prefix" "$WORK/moved"
PROGRAM="$WORK/moved/bin/quorvande"
start_program
find_control_window
pictures_shown "moved"
echo "install: ok"

#!/usr/bin/env bash
# The program's windows carry its own icon, as taskbars, docks and window
# switchers read it from the X server (_NET_WM_ICON): every size the build
# draws for the desktop's icon theme, pixel for pixel, and nothing else (Qt
# gives a window without an icon a generic picture of its own).
source "$(dirname "$0")/lib.sh"

# The icons the build drew for the theme, one per size.
drawn=("$BUILD_DIR"/icons/hicolor/*/apps/*.png)
[ -f "${drawn[0]}" ] || fail "the build drew no icon in $BUILD_DIR/icons/hicolor"

# A picture's pixels as _NET_WM_ICON holds them: one number a line, alpha,
# red, green and blue from the highest byte down.
icon_numbers() {
  convert "$1" -depth 8 rgba:- | od -An -v -tu1 -w4 | awk '{printf "%.0f\n", $4 * 16777216 + $1 * 65536 + $2 * 256 + $3}'
}

# Fails unless the window's icon holds exactly the drawn ones; the second
# argument names the window. Each icon of the property is a width, a height
# and the pixels, row by row.
expect_own_icon() {
  local icon side sizes
  rm -f "$WORK"/shown-*.numbers
  xprop -len 16000000 -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= *//' | tr ', ' '\n\n' | grep . |
    awk -v into="$WORK/shown-" '
      left == 0 && !w { w = $1; next }
      left == 0 { name = into w "x" $1 ".numbers"; left = w * $1; printf "" >name; next }
      { print >name; if (--left == 0) w = 0 }'
  sizes=$(cd "$WORK" && ls shown-*.numbers 2>/dev/null | sed 's/shown-//; s/\.numbers//' | sort -n | tr '\n' ' ')
  [ "$sizes" = "$drawn_sizes" ] || fail "$2: its icon has the sizes '$sizes', not those drawn: '$drawn_sizes'"
  for icon in "${drawn[@]}"; do
    side=$(identify -format %w "$icon")
    cmp -s <(icon_numbers "$icon") "$WORK/shown-${side}x$side.numbers" ||
      fail "$2: its ${side}x$side icon is not the one drawn in $icon"
  done
}
drawn_sizes=$(for icon in "${drawn[@]}"; do identify -format '%wx%h\n' "$icon"; done | sort -n | tr '\n' ' ')

start_under_wm
expect_own_icon "$control" "the control window"
open_border_dialog
expect_own_icon "$dialog" "the border dialog"
echo "window icon: ok"

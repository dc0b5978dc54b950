#!/usr/bin/env bash
# The program's own windows above its overlay under openbox, which stacks
# them and never the overlay.
source "$(dirname "$0")/ownwindows.sh"
own_windows_over_overlay wm
echo "own windows over the overlay, openbox: ok"

#!/usr/bin/env bash
# The program's own windows above its overlay without a window manager.
source "$(dirname "$0")/ownwindows.sh"
own_windows_over_overlay none
echo "own windows over the overlay, no window manager: ok"

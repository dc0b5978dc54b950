#!/usr/bin/env bash
# The program's own windows above its overlay under openbox without a
# compositing manager, where the overlay's bounding shape alone cuts it.
source "$(dirname "$0")/ownwindows.sh"
own_windows_over_overlay wm bare
echo "own windows over the overlay, no compositing manager: ok"

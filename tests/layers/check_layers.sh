#!/usr/bin/env bash
# Fails when a file under src/ includes a file of a higher layer. The layers,
# from the bottom: platform, app, overlay, dialogs, menus, controlwindow,
# orchestration and main.cpp. A folder not in that list fails too, so a new
# one has to be given its place.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"

layer() {
  case "$1" in
    platform/*) echo 0 ;;
    app/*) echo 1 ;;
    overlay/*) echo 2 ;;
    dialogs/*) echo 3 ;;
    menus/*) echo 4 ;;
    controlwindow/*) echo 5 ;;
    orchestration/*) echo 6 ;;
    main.cpp) echo 7 ;;
    *) echo "" ;;
  esac
}

status=0
cd "$src"
while IFS= read -r file; do
  from=$(layer "$file")
  if [ -z "$from" ]; then
    echo "$file: not in any layer"
    status=1
    continue
  fi
  while IFS= read -r included; do
    # The meta-object code Qt generates for this very file.
    [[ "$included" == *.moc ]] && continue
    to=$(layer "$included")
    if [ -z "$to" ] || [ "$to" -gt "$from" ]; then
      echo "$file includes $included, a higher layer"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
exit $status

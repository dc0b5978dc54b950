#!/usr/bin/env bash
# Fails when a file under src/ includes a file of a higher layer. The layers,
# from the bottom: platform, app, overlay, dialogs, menus, controlwindow,
# orchestration and main.cpp. Inside platform its folders are layers too,
# from the bottom: numbers, files, screens, widgets, pixels, windowsystem,
# capture, overlaywindow and dialogs. A folder not in these lists fails too,
# so a new one has to be given its place.
set -euo pipefail
src="${1:-$(cd "$(dirname "$0")/../../src" && pwd)}"

layer() {
  case "$1" in
    platform/numbers/*) echo 0.0 ;;
    platform/files/*) echo 0.1 ;;
    platform/screens/*) echo 0.2 ;;
    platform/widgets/*) echo 0.3 ;;
    platform/pixels/*) echo 0.4 ;;
    platform/windowsystem/*) echo 0.5 ;;
    platform/capture/*) echo 0.6 ;;
    platform/overlaywindow/*) echo 0.7 ;;
    platform/dialogs/*) echo 0.8 ;;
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

# Whether layer $1 lies above layer $2 (layers are numbers such as 2 or 0.5).
higher() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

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
    if [ -z "$to" ] || higher "$to" "$from"; then
      echo "$file includes $included, a higher layer"
      status=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)
exit $status

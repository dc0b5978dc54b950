#!/usr/bin/env bash
# The folders every test runs with in place of the user's: a home, a
# runtime folder and a temporary folder, all in one folder for the build.
#   testfolders.sh make FOLDER   makes them anew and empty, before the first test
#   testfolders.sh check FOLDER  after the last test: fails, naming what is
#                                left in them, and keeps it to look at;
#                                otherwise removes the folder
# The tests run side by side in these folders, so a test that leaves
# something behind is found only once all have ended; and one run of the
# tests at a time has them: a second one, started while the first goes on,
# fails here rather than take the folders from under the first.
set -euo pipefail
what=$1 folder=$2
# The ctest that runs this, whose tests use the folders.
run="$folder/ctest.pid"

case $what in
  make)
    if [ -e "$folder" ] || [ -L "$folder" ]; then
      # Left by a run that was stopped, or by one that failed this check.
      # Another user's, or a link, is none of ours.
      [ -d "$folder" ] && [ ! -L "$folder" ] && [ -O "$folder" ] || {
        echo "$folder is in the way, and not a folder of this user's" >&2
        exit 1
      }
      if [ -f "$run" ] && kill -0 "$(cat "$run")" 2>/dev/null; then
        echo "another run of the tests (ctest, process $(cat "$run")) uses $folder" >&2
        exit 1
      fi
      rm -rf "$folder"
    fi
    # Reached by the tests that write as another user, as the machine's
    # temporary folder is.
    mkdir -m 0755 "$folder"
    mkdir -m 0700 "$folder/home" "$folder/runtime"
    mkdir -m 1777 "$folder/tmp"
    echo "$PPID" >"$run"
    ;;
  check)
    [ "$(cat "$run" 2>/dev/null)" = "$PPID" ] || {
      echo "$folder is not this run's (see the first test's message)" >&2
      exit 1
    }
    left=$(cd "$folder" && find home runtime tmp -mindepth 1 -maxdepth 3 | sort)
    if [ -n "$left" ]; then
      echo "The tests left behind, in $folder:" >&2
      echo "$left" >&2
      exit 1
    fi
    rm -rf "$folder"
    echo "nothing left behind"
    ;;
  *)
    echo "usage: $0 make|check FOLDER" >&2
    exit 2
    ;;
esac

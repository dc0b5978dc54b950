#!/usr/bin/env bash
# Nothing the program writes for itself outlives it, however it ends: by
# TERM (as a session's logout sends it), HUP (its terminal gone), INT
# (Ctrl-C) or QUIT (Ctrl-\), also with its save dialog open or a second
# signal coming while it ends, or by its X server going away. Ended by a
# signal, it cleans up and then ends by that very signal, as its parent
# sees it: a script it runs in stops at Ctrl-C as after any other command.
# The X server gone, it ends with status 1 (Qt's). Its temporary folder, one
# of the test's own, is empty once it has ended, also after a save, which
# leaves the save dialog's state in the program's folder for the run. A HUP
# ignored from its start (nohup) stays ignored.
source "$(dirname "$0")/lib.sh"

# QUIT ends it with a core where the system keeps them: none here.
ulimit -c 0

# The program runs under a watcher that writes how it ended, as its parent
# sees it ("signal N" or "status N"), into $WORK/ending: a shell shows an
# exit with status 143 and an end by TERM alike, as 143. The watcher ends
# with that status. It starts the program with QUIT at its default, as a
# terminal's shell does (a script's background command ignores it).
cat >"$WORK/watched" <<'PERL'
#!/usr/bin/perl
use strict;
use File::Basename;
my $pid = fork() // die "fork: $!";
if (!$pid) {
  $SIG{QUIT} = 'DEFAULT';
  exec { $ARGV[0] } @ARGV or die "exec $ARGV[0]: $!";
}
waitpid($pid, 0);
my ($signal, $status) = ($? & 127, $? >> 8);
open(my $ending, '>', dirname($0) . '/ending') or die "ending: $!";
print $ending $signal ? "signal $signal\n" : "status $status\n";
close($ending);
exit($signal ? 128 + $signal : $status);
PERL
chmod +x "$WORK/watched"
real_program=$PROGRAM

# The program's own process, as its control window tells.
program_process() { xprop -id "$control" _NET_WM_PID | awk '{print $3}'; }

# Saves a picture through the save button: the dialog's state is then kept
# in the folder for the run.
save_once() {
  save_through_button $((cx + 270 + 14)) "$strip" "$WORK/saved"
  [ -n "$(find "$WORK/tmp" -name QtProject.conf)" ] || fail "$1: the save dialog's state is not in the program's folder"
}

# Sends the signals to the program, or takes the X server away, once the
# program is ready.
end_by() {
  local signal process
  if [ "$1" = X ]; then
    kill "$XSERVER"
    return
  fi
  process=$(program_process)
  signal=${1%%,*}
  kill "-$signal" "$process"
  # A second one comes while the program ends, or once it has ended.
  [ "$signal" = "$1" ] || kill "-${1#*,}" "$process" 2>/dev/null || true
}

# Fails unless the folder for the run is gone from the program's temporary
# folder.
expect_nothing_left() {
  local left
  left=$(find "$WORK/tmp" -mindepth 1)
  [ -z "$left" ] || fail "$1: the program left behind: $left"
}

#  case                    ready           how it ends  it ends by
cases=(
  "TERM                    -               TERM         TERM"
  "HUP, the dialog open    dialog          HUP          HUP"
  "INT after a save        saved           INT          INT"
  "QUIT after a save       saved           QUIT         QUIT"
  "TERM twice              saved           TERM,TERM    TERM"
  "HUP ignored from start  nohup           HUP,TERM     TERM"
  "the X server gone       saved           X            status-1"
)
PROGRAM="$WORK/watched"
for row in "${cases[@]}"; do
  read -r -a columns <<<"$row"
  by=${columns[-1]} ending=${columns[-2]} ready=${columns[-3]}
  what="${row%%  *}"
  rm -rf "$WORK/tmp" "$WORK/saved.png" "$WORK/ending"
  start_x
  [ "$ready" != nohup ] || trap '' HUP
  start_program "$real_program"
  trap - HUP
  find_control_window
  [ -n "$(ls -A "$WORK/tmp")" ] || fail "$what: the program keeps no folder for the run in its temporary folder"
  case $ready in
    saved) save_once "$what" ;;
    dialog)
      xdotool mousemove $((cx + 270 + 14)) "$strip" click 1
      wait_window "Save Image File" >/dev/null
      ;;
  esac
  end_by "$ending"
  if [ "$by" = status-1 ]; then
    expected="status 1" status=1
  else
    expected="signal $(kill -l "$by")" status=$((128 + $(kill -l "$by")))
  fi
  expect_program_ends "$what" "$status"
  [ "$(cat "$WORK/ending")" = "$expected" ] || fail "$what: the program ended by $(cat "$WORK/ending"), not $expected"
  expect_nothing_left "$what"
  stop_session
done

# Ctrl-C in a terminal sends INT to the whole foreground process group: the
# program and the script that runs it. bash then goes on only where the
# command ended of its own accord, having taken the INT as its own affair.
rm -rf "$WORK/tmp"
start_x
PROGRAM=setsid
start_program bash -c '"$0"; echo went on' "$real_program"
find_control_window
kill -INT -- "-$(ps -o pgid= -p "$(program_process)" | tr -d ' ')"
expect_program_ends "Ctrl-C in a script" 130
! grep -q "went on" "$WORK/program.log" || fail "Ctrl-C in a script: the script went on after the program"
expect_nothing_left "Ctrl-C in a script"
echo "endings: ok"

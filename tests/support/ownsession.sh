# Sourced by the tests that run programs in an X server of their own: the
# folders and the session bus of a session of the test's own.

# use_own_folders FOLDER gives the test a home and a runtime folder of its
# own in FOLDER, which must exist: what the programs it starts keep there
# (window managers and compositing managers their caches and settings,
# dconf, PulseAudio) goes with the test, and nothing the user keeps in his
# own changes what a test sees. The configuration, cache, data and state
# folders follow the home, as where they are not named; Mesa, which takes
# the home from the system's list of users, not from HOME, is told where
# its shader cache goes (mutter's GL compositing writes one).
use_own_folders() {
  export HOME="$1/home" XDG_RUNTIME_DIR="$1/runtime"
  unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
  export MESA_SHADER_CACHE_DIR="$HOME/.cache/mesa_shader_cache"
  mkdir -m 0700 "$HOME" "$XDG_RUNTIME_DIR"
}

# Where no session bus is named, libdbus (with dbus-x11) starts one for the
# X display itself, which writes in the home folder and outlives the test.
#
# start_session_bus SOCKET CONFIG LOG [command words...] starts a bus
# listening at the socket, with its configuration written to CONFIG and its
# output to LOG, through the command words given (none, or those that run
# it as the session's user). Nothing on it starts on demand, so every
# service on it is one the test started and stops. Adds its process to the
# array PIDS and fails if the socket does not come within 30 seconds.
start_session_bus() {
  local socket=$1 config=$2 log=$3
  shift 3
  cat >"$config" <<EOF
<busconfig>
  <type>session</type>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  rm -f "$socket"
  "$@" dbus-daemon --config-file="$config" --nofork >"$log" 2>&1 &
  PIDS+=($!)
  for _ in $(seq 300); do
    [ -S "$socket" ] && return 0
    sleep 0.1
  done
  return 1
}

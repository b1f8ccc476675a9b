#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private desktop with a screen reader listening, as a blind player
# has it: Xvfb, openbox, a D-Bus session, the AT-SPI bus, speech-dispatcher speaking to
# ALSA's null device, and Orca writing its debug log (what it speaks: SPEECH OUTPUT lines)
# to $ORCA_LOG.
#   desktop_session.sh COMMAND ARGS...
# Exits 77 when Orca cannot be started after some tries; otherwise with COMMAND's status.
set -uo pipefail

if [ "${1:-}" != --inside ]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  export ORCA_LOG=${ORCA_LOG:-$work/orca.log}
  # The game stays silent: a sound holds the game, and the announcement of a roll with it.
  unset QT_QPA_PLATFORM QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS PULSE_SERVER

  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
Timeout 30
CONF
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  export TEEROLL_SESSION_DIR=$work
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(cat "$work/display")
  dbus-run-session -- "$0" --inside "$@"
  status=$?
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  exit $status
fi
shift
work=$TEEROLL_SESSION_DIR

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  sleep 0.2
  for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
speech-dispatcher --spawn --timeout 60 >/dev/null 2>&1

# Orca speaks "Screen reader on" once it listens; sometimes it dies at start-up.
orca_started=0
for attempt in 1 2 3 4; do
  : >"$ORCA_LOG"
  # Orca's --debug-file logs every detail of every event, which slows it to seconds a key;
  # what it speaks is logged at its INFO level.
  # Orca refuses to start beside any other Orca of the same user, and --replace would end
  # them all, a developer's own screen reader on their own desktop included. This one lives
  # in the private session above, so the check for others is left out instead.
  /usr/bin/python3 -c '
import runpy, sys
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1)
sys.argv = ["orca"]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())' "$ORCA_LOG" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  for _ in $(seq 150); do
    grep -q "SPEECH OUTPUT: 'Screen reader on" "$ORCA_LOG" 2>/dev/null && { orca_started=1; break; }
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ $orca_started = 1 ] && break
  echo "Orca did not start (attempt $attempt); trying again" >&2
  kill "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
done
if [ $orca_started != 1 ]; then
  echo "SKIP: Orca could not be started on this machine" >&2
  tail -20 "$work/orca.out" >&2
  exit 77
fi
pids+=("$orca_pid")

"$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Teeroll beside a bare Qt Widgets window of the same size, under Xvfb: the time
# from launch to the New Game dialog painted over the main window (Teeroll) or to the window
# painted (bare), and the resident memory at that point. Medians of RUNS runs (default 20),
# the two programs taking turns so that other load on the machine hits both alike.
# Teeroll picks its zoom from the screen (SCREEN, default 1280x1024, where it takes 150 %);
# the bare window is made as large as Teeroll's window at that zoom. BEFORE=path of another
# build of teeroll takes its turn as well, for a change measured against the program before it.
# A third program takes its turn too: the bare window with an empty dialog of the New Game
# dialog's size opened over it, the least that the design's two windows cost.
# Both run on a session bus of their own with the accessibility bus up, as on a desktop:
# without one, Qt's accessibility bridge waits some 40 ms for D-Bus to autolaunch a bus in
# each program. NO_BUS=1 runs them without, as before. NORESET=1 keeps Xvfb from resetting
# when its last client leaves, as a desktop's server never does; otherwise each launch's
# first paint can wait on the server's reset after the program before.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${RUNS:-20}

cmake --preset default >/dev/null
cmake --build --preset default --target teeroll >/dev/null
cmake -S bench/startup -B build/bench-startup -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/bench-startup >/dev/null

display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp ${NORESET:+-noreset} >/dev/null 2>&1 &
xvfb_pid=$!
bus_pid=
trap 'kill "$xvfb_pid" ${bus_pid:+"$bus_pid"} 2>/dev/null || true' EXIT
if [ -z "${NO_BUS:-}" ]; then
  read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
  export DBUS_SESSION_BUS_ADDRESS
  # A desktop's accessibility bus is running before any program starts.
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
else
  unset DBUS_SESSION_BUS_ADDRESS
fi
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break || sleep 0.1
done

# Prints "microseconds rss_kib libraries_loaded cpu_microseconds" for one launch of the given
# program; the third counts the sound module, the sound server's library and the help
# libraries, which must wait until first used.
measure() {
  local start out painted rss media help cpu
  start=$(date +%s%N)
  out=$(DISPLAY=$display TEEROLL_STARTUP_PROBE=1 timeout 30 "$@")
  painted=$(awk '/^painted_ns/ {print $2}' <<<"$out")
  rss=$(awk '/^rss_kib/ {print $2}' <<<"$out")
  media=$(awk '/^sound_loaded/ {print $2}' <<<"$out")
  help=$(awk '/^help_loaded/ {print $2}' <<<"$out")
  cpu=$(awk '/^cpu_ns/ {print $2}' <<<"$out")
  echo "$(( (painted - start) / 1000 )) $rss $(( ${media:-0} + ${help:-0} )) $(( ${cpu:-0} / 1000 ))"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

teeroll_times=() bare_times=() teeroll_rss=() bare_rss=() before_times=() before_rss=() media_loaded=0
teeroll_cpu=() bare_cpu=() before_cpu=() two_times=() two_rss=() two_cpu=()
# Warms the file cache, and reads the zoom Teeroll takes on this screen.
zoom=$(DISPLAY=$display TEEROLL_STARTUP_PROBE=1 timeout 30 build/default/bin/teeroll | awk '/^zoom/ {print $2}')
read -r bare_w bare_h dialog_w dialog_h < <(awk -v z="${zoom:-1}" 'BEGIN {
  printf "%d %d %d %d\n", 626 * z + 0.5, 458 * z + 0.5, 350 * z + 0.5, 325 * z + 0.5}')
measure build/bench-startup/bare_window "$bare_w" "$bare_h" >/dev/null
for _ in $(seq "$runs"); do
  read -r t r m c < <(measure build/default/bin/teeroll)
  teeroll_times+=("$t") teeroll_rss+=("$r") teeroll_cpu+=("$c")
  media_loaded=$((media_loaded + m))
  read -r t r _ c < <(measure build/bench-startup/bare_window "$bare_w" "$bare_h")
  bare_times+=("$t") bare_rss+=("$r") bare_cpu+=("$c")
  read -r t r _ c < <(measure build/bench-startup/bare_window "$bare_w" "$bare_h" "$dialog_w" "$dialog_h")
  two_times+=("$t") two_rss+=("$r") two_cpu+=("$c")
  if [ -n "${BEFORE:-}" ]; then
    read -r t r _ c < <(measure "$BEFORE")
    before_times+=("$t") before_rss+=("$r") before_cpu+=("$c")
  fi
done

t_teeroll=$(printf '%s\n' "${teeroll_times[@]}" | median)
t_bare=$(printf '%s\n' "${bare_times[@]}" | median)
r_teeroll=$(printf '%s\n' "${teeroll_rss[@]}" | median)
r_bare=$(printf '%s\n' "${bare_rss[@]}" | median)
c_teeroll=$(printf '%s\n' "${teeroll_cpu[@]}" | median)
c_bare=$(printf '%s\n' "${bare_cpu[@]}" | median)
awk -v tt="$t_teeroll" -v tb="$t_bare" -v rt="$r_teeroll" -v rb="$r_bare" -v n="$runs" -v mm="$media_loaded" \
    -v z="$zoom" -v bw="$bare_w" -v bh="$bare_h" -v ct="$c_teeroll" -v cb="$c_bare" \
    -v bus="${DBUS_SESSION_BUS_ADDRESS:+with}" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
  printf "session bus: %s; load average at the end: %s\n", bus ? "yes" : "none", load
  printf "runs: %d each; Teeroll at %d %%, the bare window %d x %d\n", n, z * 100, bw, bh
  printf "start-up to first paint, median: teeroll %.1f ms, bare window %.1f ms, ratio %.2f (limit 1.12)\n", tt / 1000, tb / 1000, tt / tb
  printf "CPU time (user + system) to first paint, median: teeroll %.1f ms, bare window %.1f ms, ratio %.2f\n", ct / 1000, cb / 1000, ct / cb
  printf "resident memory, median: teeroll %.1f MiB (limit 34 at 150 %%), bare window %.1f MiB\n", rt / 1024, rb / 1024
  printf "runs with sound or help libraries loaded at start-up: %d\n", mm
}'
t_two=$(printf '%s\n' "${two_times[@]}" | median)
r_two=$(printf '%s\n' "${two_rss[@]}" | median)
c_two=$(printf '%s\n' "${two_cpu[@]}" | median)
awk -v t="$t_two" -v tb="$t_bare" -v r="$r_two" -v c="$c_two" -v cb="$c_bare" -v w="$dialog_w" -v h="$dialog_h" 'BEGIN {
  printf "bare window with an empty %d x %d dialog: %.1f ms, ratio %.2f, CPU %.1f ms (ratio %.2f), %.1f MiB\n", w, h, t / 1000, t / tb, c / 1000, c / cb, r / 1024
}'
if [ -n "${BEFORE:-}" ]; then
  t_before=$(printf '%s\n' "${before_times[@]}" | median)
  r_before=$(printf '%s\n' "${before_rss[@]}" | median)
  c_before=$(printf '%s\n' "${before_cpu[@]}" | median)
  awk -v t="$t_before" -v tb="$t_bare" -v r="$r_before" -v c="$c_before" -v cb="$c_bare" 'BEGIN {
    printf "before (%s): %.1f ms, ratio %.2f, CPU %.1f ms (ratio %.2f), %.1f MiB\n", ENVIRON["BEFORE"], t / 1000, t / tb, c / 1000, c / cb, r / 1024
  }'
fi

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of Teeroll under Xvfb as the desktop's style is read: no session bus at all, a
# bus without a portal, a portal that never answers, and a portal that answers "dark".
# Medians of RUNS launches each (default 10) of the time from launch to the New Game
# dialog painted, taken in turn so that other load hits every case alike.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${RUNS:-10}
cmake --build --preset default --target teeroll >/dev/null

display=":$((700 + $$ % 200))"
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$! bus_pid= portal_pid= silent_pid=
cleanup() {
  for pid in "$xvfb_pid" "$bus_pid" "$portal_pid"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done

# A bus of its own; the portal on it is started and stopped per case.
exec {bus_out}< <(exec dbus-daemon --session --nofork --print-address=1 --print-pid=1 2>/dev/null)
read -r address <&"$bus_out"
read -r bus_pid <&"$bus_out"

portal() {
  [ -n "$portal_pid" ] && { kill "$portal_pid" 2>/dev/null || true; wait "$portal_pid" 2>/dev/null || true; }
  portal_pid=
  [ "$1" = none ] && return
  exec {portal_out}< <(DBUS_SESSION_BUS_ADDRESS=$address exec tests/desktop/fake_portal.py "$1")
  portal_pid=$!
  read -r _ <&"$portal_out"  # "ready"
}

# Microseconds from launch to the first paint of the New Game dialog.
measure() {
  local start out painted
  start=$(date +%s%N)
  out=$(env -u XDG_RUNTIME_DIR DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$1" TEEROLL_STARTUP_PROBE=1 \
        timeout 30 build/default/bin/teeroll 2>/dev/null)
  painted=$(awk '/^painted_ns/ {print $2}' <<<"$out")
  echo $(( (painted - start) / 1000 ))
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

declare -A times
cases=(no-bus no-portal silent dark)
measure "" >/dev/null  # warms the file cache
for _ in $(seq "$runs"); do
  for c in "${cases[@]}"; do
    case $c in
      no-bus) portal none; t=$(measure "") ;;
      no-portal) portal none; t=$(measure "$address") ;;
      silent) portal silent; t=$(measure "$address") ;;
      dark) portal dark; t=$(measure "$address") ;;
    esac
    times[$c]+="$t "
  done
done
portal none
for c in "${cases[@]}"; do
  printf '%-10s median %6.1f ms over %d runs\n' "$c" "$(tr ' ' '\n' <<<"${times[$c]}" | grep . | median | awk '{print $1 / 1000}')" "$runs"
done

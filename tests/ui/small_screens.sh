#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs small_screen_tests on an X server with the openbox window manager, once for each
# screen size given (WIDTHxHEIGHT); fails when any run fails.
# Usage: small_screens.sh path/to/small_screen_tests 800x800 1024x768
program=$1; shift
status=0
for size in "$@"; do
  # The server picks a free display number and writes it to the file.
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for i in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  display=":$(head -n1 "$number")"
  rm -f "$number"
  DISPLAY=$display openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
  echo "== $size"
  DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" || status=1
  kill $wm $xvfb 2>/dev/null
  wait $wm $xvfb 2>/dev/null
done
exit $status

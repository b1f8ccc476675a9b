#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Started where there is no display, the program says so in one line and ends with code 1,
# not with Qt's abort (134) and its advice to reinstall.
# Usage: no_display_test.sh path/to/teeroll
program=$1
out=$(mktemp)
status=0
check() {  # expected words, then the environment to run in
  words=$1; shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$out" 2>&1
  code=$?
  lines=$(wc -l <"$out")
  if [ "$code" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^Teeroll needs a graphical desktop: $words\.$" "$out"; then
    echo "FAIL with $*: exit $code, $lines lines:"; cat "$out"; status=1
  else
    echo "ok with $*: $(cat "$out")"
  fi
}
check "DISPLAY is not set"
check "DISPLAY=:97 could not be opened" DISPLAY=:97
check "WAYLAND_DISPLAY is not set" QT_QPA_PLATFORM=wayland
rm -f "$out"
exit $status

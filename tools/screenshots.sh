#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a few rolls of Teeroll in a real X window under Xvfb, driven by xdotool, and saves
# docs/new-game.png (the New Game dialog) and docs/main-window.png (the main window mid-game)
# at 100 %, then docs/new-game-150.png and docs/main-window-150.png at 150 %. The program
# picks its zoom from the screen, so each pass runs on a screen of the size that gives it.
# Then the same at 100 % in the desktop's dark and high-contrast dark styles (-dark and
# -contrast), told by the stand-in portal of the tests on a bus of the script's own.
#   tools/screenshots.sh          every pass
#   tools/screenshots.sh looks    the dark and high-contrast passes only
#   LANGUAGE=de tools/screenshots.sh language
#                                 one pass at 100 % in that language: docs/new-game-de.png
#                                 and docs/main-window-de.png
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default --target teeroll teeroll_sample_courses >/dev/null

# settled_shot WINDOW FILE: a picture of the window once two pictures 0.3 s apart agree, so
# that it shows the window painted, not on its way there.
settled_shot() {
  local window=$1 file=$2 before after
  before=$(mktemp --suffix=.png) after=$(mktemp --suffix=.png)
  import -window "$window" "$before"
  for _ in $(seq 20); do
    sleep 0.3
    import -window "$window" "$after"
    if compare -metric AE "$before" "$after" null: 2>/dev/null; then break; fi
    cp "$after" "$before"
  done
  mv "$after" "$file"
  rm -f "$before"
}

# shoot SCREEN PERCENT SUFFIX: one pass on an Xvfb screen of SCREEN (WxH), where Teeroll
# starts at PERCENT; the pictures are saved as docs/new-game$SUFFIX.png and
# docs/main-window$SUFFIX.png.
shoot() {
local screen=$1 zoom=$2 suffix=$3 look=${4:-}
display=":$((300 + ($$ + zoom) % 500))"
Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done
# Pixels at 100 % (twips / 15) to pixels at the zoom.
z() { echo $(( ($1 * zoom + 50) / 100 )); }

if [ -n "$look" ]; then
  exec {bus_out}< <(exec dbus-daemon --session --nofork --print-address=1 --print-pid=1)
  read -r address <&"$bus_out"
  read -r bus_pid <&"$bus_out"
  DBUS_SESSION_BUS_ADDRESS=$address tests/desktop/fake_portal.py "$look" >/dev/null &
  portal_pid=$!
  sleep 1
  # No sound server on this bus: the sound library must not wait for one to start.
  PULSE_SERVER=unix:/nonexistent DBUS_SESSION_BUS_ADDRESS=$address build/default/bin/teeroll >/dev/null 2>&1 &
else
  DBUS_SESSION_BUS_ADDRESS= build/default/bin/teeroll >/dev/null 2>&1 &
fi
program_pid=$!

main=$(xdotool search --sync --onlyvisible --name '^Teeroll 1.0$' | head -1)
# The dialog's title is in the player's language: the program's other window.
dialog=
for _ in $(seq 50); do
  dialog=$(xdotool search --onlyvisible --class teeroll | grep -vx "$main" | head -1 || true)
  [ -n "$dialog" ] && break
  sleep 0.1
done
sleep 0.5

# Names, skins, the first course in the list.
xdotool type --delay 40 "Ann"
xdotool key Tab
xdotool type --delay 40 "Bob"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dx=$X dy=$Y
# Positions inside the dialog in pixels (twips / 15): Skins, the first list row, OK.
xdotool mousemove $((dx + $(z 95))) $((dy + $(z 184))) click 1
sleep 0.3
xdotool mousemove $((dx + $(z 40))) $((dy + $(z 264))) click 1
settled_shot "$dialog" "docs/new-game$suffix.png"
xdotool mousemove $((dx + $(z 220))) $((dy + $(z 36))) click 1
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
menu=$((HEIGHT - $(z 458)))  # the menu bar stands above the designed area

# Answers a message box if the last click opened one (a missed hand tells its double bogey).
dismiss_box() {
  sleep 0.4
  if [ "$(xdotool search --onlyvisible --class teeroll | wc -l)" -gt 1 ]; then
    xdotool key Return
    sleep 0.3
  fi
}
keys() { xdotool windowfocus "$main"; sleep 0.1; xdotool key "$@"; sleep 0.3; }
# Clicks category button k (1-18) where the layout puts it.
claim() {
  local k=$1 tops=(78 102 126 152 176 200 224 248 272) x y
  if [ "$k" -le 9 ]; then x=28 y=${tops[$((k - 1))]}; else x=96 y=${tops[$((k - 10))]}; fi
  xdotool mousemove $((mx + $(z "$x"))) $((my + menu + $(z $((y + 8))))) click 1
  dismiss_box
}

# Three holes for each player: one roll, Accept, then a category.
for category in 14 7 15; do
  for _player in 1 2; do
    keys r
    keys a
    claim "$category"
  done
done
# Ann on hole 4: two rolls, dice 2 and 4 marked for a third.
keys r
keys 1 3 5
keys r
keys 2 4
settled_shot "$main" "docs/main-window$suffix.png"
kill "$program_pid" 2>/dev/null || true
wait "$program_pid" 2>/dev/null || true
kill "$xvfb_pid" 2>/dev/null || true
wait "$xvfb_pid" 2>/dev/null || true
[ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null || true
[ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
program_pid= xvfb_pid= portal_pid= bus_pid=
echo "saved docs/new-game$suffix.png and docs/main-window$suffix.png"
}

xvfb_pid=
program_pid=
portal_pid=
bus_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$portal_pid" ] && kill "$portal_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
}
trap cleanup EXIT

# 85 % of 600 pixels is too little even for 100 %, the smallest step; 85 % of 1280 x 1024
# holds 150 % but not 200 %.
if [ "${1:-}" = language ]; then
  [ -n "${LANGUAGE:-}" ] || { echo "usage: LANGUAGE=de $0 language" >&2; exit 2; }
  # The program reads LANGUAGE only outside the C locale.
  export LANG=${LANG:-C.UTF-8}
  [ "${LANG%%.*}" = C ] && export LANG=en_US.UTF-8
  shoot 800x600 100 "-$LANGUAGE"
  exit 0
fi
# The design's pictures are English, whatever the machine's settings.
unset LANGUAGE
export LC_ALL=C.UTF-8
if [ "${1:-}" != looks ]; then
  shoot 800x600 100 ""
  shoot 1280x1024 150 "-150"
fi
shoot 800x600 100 "-dark" dark
shoot 800x600 100 "-contrast" dark-contrast

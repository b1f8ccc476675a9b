#!/usr/bin/env bash
# Plays a few rolls of Teeroll in a real X window under Xvfb, driven by xdotool, and saves
# docs/new-game.png (the New Game dialog) and docs/main-window.png (the main window mid-game).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/ensure-deps.sh test
cmake --preset default >/dev/null
cmake --build --preset default --target teeroll teeroll_sample_courses >/dev/null

display=":$((300 + $$ % 500))"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
program_pid=
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break || sleep 0.1; done

build/default/bin/teeroll >/dev/null 2>&1 &
program_pid=$!

dialog=$(xdotool search --sync --onlyvisible --name '^New Game$' | head -1)
main=$(xdotool search --sync --onlyvisible --name '^Teeroll 1.0$' | head -1)
sleep 0.5

# Names, skins, the first course in the list.
xdotool type --delay 40 "Ann"
xdotool key Tab
xdotool type --delay 40 "Bob"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
dx=$X dy=$Y
# Positions inside the dialog in pixels (twips / 15): Skins, the first list row, OK.
xdotool mousemove $((dx + 95)) $((dy + 184)) click 1
sleep 0.3
xdotool mousemove $((dx + 40)) $((dy + 264)) click 1
sleep 0.5
import -window "$dialog" docs/new-game.png
xdotool mousemove $((dx + 220)) $((dy + 36)) click 1
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
menu=$((HEIGHT - 458))  # the menu bar stands above the designed area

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
  xdotool mousemove $((mx + x)) $((my + menu + y + 8)) click 1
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
sleep 0.5
import -window "$main" docs/main-window.png
echo "saved docs/new-game.png and docs/main-window.png"

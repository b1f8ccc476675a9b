#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a sound request holds the game, against how long paplay takes for the same
# file on the same output device: both should be the sound's length plus a little. The
# script fails when the best times differ by more than 10 %.
#   bench/sound/compare_with_paplay.sh [REPEATS]      (default 9)
# Uses the PulseAudio server named by PULSE_SERVER, else starts a private one with a
# null sink (as ./test.sh does) and stops it afterwards.
#
# paplay is timed as a whole process (start, connection, stream, play, drain); the
# request in a running game (stream, play, drain), which is what holds the game. The
# first request of a run also loads the sound module; that cost is shown apart.
set -euo pipefail
cd "$(dirname "$0")/../.."
repeats=${1:-9}
timing=build/default/bin/teeroll-sound-timing
sounds=build/default/bin

cmake --preset default >/dev/null
cmake --build --preset default --target teeroll-sound-timing -j2 >/dev/null

if [ -z "${PULSE_SERVER:-}" ]; then
  . tests/media/pulse_null_sink.sh
  trap teeroll_pulse_stop EXIT
  teeroll_pulse_start
fi
pactl info >/dev/null 2>&1 || { echo "no PulseAudio server to play to" >&2; exit 1; }
paplay "$sounds/dice3.wav"  # a sink's first stream can take seconds to start

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
best() { sort -n | head -n 1; }
percent() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f", 100 * (a - b) / b }'; }

paplay_ms() {
  local start end
  for _ in $(seq "$repeats"); do
    start=$(date +%s%N)
    paplay "$1"
    end=$(date +%s%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) / 1e6 }'
  done
}

printf '%-10s %7s | %-17s | %-17s | %7s | %s\n' "" "" "paplay ms" "request ms" "best" "first request"
printf '%-10s %7s | %8s %8s | %8s %8s | %7s | %s\n' file length median best median best diff "loads module, ms"
failed=0
err=$(mktemp)
for name in dice1.wav dice2.wav dice3.wav putt.wav; do
  file=$sounds/$name
  length=$(sox --i -D "$file" | awk '{ printf "%.0f", $1 * 1000 }')
  theirs=$(paplay_ms "$file")
  ours=$("$timing" "$file" "$repeats" 2>"$err")
  loading=$(awk '{ for (i = 1; i <= NF; ++i) if ($i == "in") print $(i + 1) }' "$err")
  diff=$(percent "$(best <<<"$ours")" "$(best <<<"$theirs")")
  printf '%-10s %5sms | %8s %8s | %8s %8s | %6s%% | %s\n' "$name" "$length" \
    "$(median <<<"$theirs")" "$(best <<<"$theirs")" "$(median <<<"$ours")" "$(best <<<"$ours")" "$diff" "$loading"
  if awk -v d="$diff" 'BEGIN { exit !(d > 10 || d < -10) }'; then failed=1; fi
done
rm -f "$err"
[ "$failed" -eq 0 ] || { echo "a request differs from paplay by more than 10 %" >&2; exit 1; }

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a translation costs at start-up: launch to the New Game dialog painted and the
# resident memory then, in English (LANG=C) against a language (LANG=de_DE.UTF-8 by default,
# LANGUAGE=$LANGUAGE_UNDER_TEST), under Xvfb. Medians of RUNS runs (default 20), taking turns.
# A copy of the build's program folder is used, with the pseudo-language's .qm standing in
# for the German one when German is not translated yet, so that a full translation loads.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${RUNS:-20}
language=${LANGUAGE_UNDER_TEST:-de}

cmake --preset default >/dev/null
cmake --build --preset default --target teeroll >/dev/null

work=$(mktemp -d)
display=":$((200 + $$ % 500))"
Xvfb "$display" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 50); do
  DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break || sleep 0.1
done

cp -r build/default/bin "$work/bin"
qm="$work/bin/translations/teeroll_$language.qm"
# An empty .qm (nothing translated yet) loads as English; the pseudo-language is complete.
if [ "$(stat -c %s "$qm")" -lt 1000 ]; then
  cp "$work/bin/translations/teeroll_en_XA.qm" "$qm"
  echo "teeroll_$language.qm is not translated yet: the pseudo-language's file stands in"
fi

# Prints "wall_us rss_kib cpu_us language_cpu_us" for one launch; the CPU times are the
# whole process's until the dialog is painted and the language's choice and loading alone.
measure() {
  local start out painted rss cpu lang
  start=$(date +%s%N)
  out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" DISPLAY=$display TEEROLL_STARTUP_PROBE=1 timeout 30 "$work/bin/teeroll")
  painted=$(awk '/^painted_ns/ {print $2}' <<<"$out")
  rss=$(awk '/^rss_kib/ {print $2}' <<<"$out")
  cpu=$(awk '/^cpu_ns/ {print $2}' <<<"$out")
  lang=$(awk '/^language_cpu_ns/ {print $2}' <<<"$out")
  echo "$(( (painted - start) / 1000 )) $rss $(( cpu / 1000 )) $(( lang / 1000 ))"
}
median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure LANG=C >/dev/null
en_t=() en_r=() en_c=() en_l=() l_t=() l_r=() l_c=() l_l=()
for _ in $(seq "$runs"); do
  read -r t r c g < <(measure LANG=C); en_t+=("$t"); en_r+=("$r"); en_c+=("$c"); en_l+=("$g")
  read -r t r c g < <(measure LANG=de_DE.UTF-8 LANGUAGE="$language"); l_t+=("$t"); l_r+=("$r"); l_c+=("$c"); l_l+=("$g")
done
m() { printf '%s\n' "$@" | median; }
awk -v te="$(m "${en_t[@]}")" -v tl="$(m "${l_t[@]}")" -v re="$(m "${en_r[@]}")" -v rl="$(m "${l_r[@]}")" \
    -v ce="$(m "${en_c[@]}")" -v cl="$(m "${l_c[@]}")" -v ge="$(m "${en_l[@]}")" -v gl="$(m "${l_l[@]}")" \
    -v n="$runs" -v l="$language" 'BEGIN {
  printf "runs: %d each (medians)\n", n
  printf "English:  %.1f ms wall, %.1f ms CPU, language %.2f ms CPU, %d KiB resident\n", te / 1000, ce / 1000, ge / 1000, re
  printf "%-8s  %.1f ms wall, %.1f ms CPU, language %.2f ms CPU, %d KiB resident\n", l ":", tl / 1000, cl / 1000, gl / 1000, rl
  printf "the translation adds %.2f ms CPU loading it, %.1f ms CPU in all, %.1f ms wall, %d KiB (budget 3 ms, 1024 KiB)\n", \
    (gl - ge) / 1000, (cl - ce) / 1000, (tl - te) / 1000, rl - re
}'

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a player has it: installed into a temporary prefix that is then
# made read-only, run offscreen by an unprivileged user (root ignores read-only modes) whose
# HOME and XDG_DATA_HOME are temporary folders, through one whole scripted one-player game.
# Checks that the best scores land in the player's folder, that help, sounds and the Hint's
# table are found, and that the prefix is unchanged. Nothing is installed outside the
# temporary folder. With `deb`, the program is the Debian package's instead, unpacked: from
# /usr/games it must find the same data and sound module.
#   installed_game.sh BUILD_DIR DRIVER_LIBRARY SOURCE_DIR [deb]
# Exits 77 (skipped) when no sound server can be started for the player.
set -euo pipefail
build=$1 driver=$2 source=$3 how=${4:-install}

work=$(mktemp -d)
cleanup() {
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
player=$work/player
if [ "$how" = deb ]; then
  cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"; exit 1; }
  dpkg-deb -x "$work"/deb/teeroll_*.deb "$work/root"
  rm -rf "$work/deb"
  prefix=$work/root/usr
  program=$prefix/games/teeroll
else
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  program=$prefix/bin/teeroll
fi
cp "$driver" "$work/driver.so"
cp "$source/tests/media/pulse_null_sink.sh" "$work/"
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)

mkdir -p "$player/home" "$player/data" "$player/tmp" "$player/runtime"
chmod 700 "$player/runtime"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$player"
  as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

# The player's session: a sound server of its own with a null sink, then the game.
cat >"$work/session.sh" <<'SESSION'
set -u
work=$1 player=$2 program=$3
cd "$player/tmp"
. "$work/pulse_null_sink.sh"
teeroll_pulse_start >/dev/null
trap teeroll_pulse_stop EXIT
if [ -z "${PULSE_SERVER:-}" ]; then echo "no sound server" >"$player/tmp/no-sound"; exit 0; fi
LD_PRELOAD="$work/driver.so" TEEROLL_DRIVER_REPORT="$player/tmp/report" \
  timeout 120 "$program" >"$player/tmp/output" 2>&1
echo $? >"$player/tmp/status"
SESSION
"${as_player[@]}" env -i PATH=/usr/bin:/bin HOME="$player/home" XDG_DATA_HOME="$player/data" \
  XDG_RUNTIME_DIR="$player/runtime" TMPDIR="$player/tmp" QT_QPA_PLATFORM=offscreen \
  bash "$work/session.sh" "$work" "$player" "$program"

if [ -e "$player/tmp/no-sound" ]; then
  echo "no sound server could be started for the player: skipped"
  exit 77
fi

failed=0
fail() { echo "FAILED: $*"; failed=1; }
report=$player/tmp/report
echo "--- the driver's report"; cat "$report" 2>/dev/null || true
echo "--- the program's output"; cat "$player/tmp/output" 2>/dev/null || true
[ "$(cat "$player/tmp/status")" = 0 ] || fail "the program ended with status $(cat "$player/tmp/status")"
value() { sed -n "s/^$1 //p" "$report" | head -n 1; }

folder=$player/data/Teeroll
grep -qx end_of_game "$report" || fail "the game did not reach its end"
[ "$(value working_folder)" = "$folder" ] || fail "working folder $(value working_folder), not $folder"
for course in "$prefix"/share/teeroll/*.gpf; do
  cmp -s "$course" "$folder/$(basename "$course")" || fail "sample course $(basename "$course") not copied in"
done
course=$(value course)
scores=$folder/${course%%.*}.dat
grep -q '^"Ann",' "$scores" 2>/dev/null || fail "no best score for Ann in $scores"

[ "$(value help)" = "$prefix/share/teeroll/Teeroll.HLP" ] || fail "help found at '$(value help)'"
hint=$(value hint)
[ -n "$hint" ] && [ "${hint#No hint}" = "$hint" ] || fail "the Hint said '$hint'"
length_ms=$(sox --i -D "$prefix/share/teeroll/dice1.wav" | awk '{ printf "%d", $1 * 1000 }')
roll_ms=$(value first_roll_ms)
[ "${roll_ms:-0}" -ge $((length_ms - 20)) ] || fail "the first roll's dice showed after ${roll_ms:-?} ms, its sound lasts $length_ms ms"

[ "$(snapshot)" = "$before" ] || fail "the prefix changed"
[ "$failed" -eq 0 ] && echo "installed program: game played, scores in $folder, prefix unchanged"
exit "$failed"

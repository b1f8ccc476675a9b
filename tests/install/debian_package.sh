#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack builds teeroll_*.deb from the build folder into a temporary
# folder; its contents list (dpkg-deb -c) holds the program (in /usr/games, as Debian keeps
# games), its sound module and data, the desktop entry, icons, metainfo, manual page,
# copyright file and changelog, and its dependencies were worked out from the shared
# libraries. The package is never installed. The packaged desktop entry and
# metainfo are checked by Debian's validators.
#   debian_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; exit 1; }
debs=("$work"/teeroll_*.deb)
[ -f "${debs[0]}" ] || { echo "no teeroll_*.deb made"; ls "$work"; exit 1; }
deb=${debs[0]}
# Mode, owner, size, date and time, then the path, which may hold blanks.
contents=$(dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s|^\./|/|')
depends=$(dpkg-deb -f "$deb" Depends)
echo "$(basename "$deb"): Depends: $depends"

failed=0
fail() { echo "FAILED: $*"; failed=1; }
id=org.example.teeroll
grep -qE '^/usr/lib/(.*/)?teeroll/teeroll_wave\.so$' <<<"$contents" || fail "the sound module is not in the package"
for path in /usr/games/teeroll \
    /usr/share/teeroll/dice1.wav /usr/share/teeroll/dice2.wav /usr/share/teeroll/dice3.wav \
    /usr/share/teeroll/putt.wav /usr/share/teeroll/Teeroll.HLP /usr/share/teeroll/teeroll-strategy.bin \
    "/usr/share/teeroll/Heron Creek.gpf" "/usr/share/teeroll/Old Quarry Links.gpf" \
    "/usr/share/teeroll/Windmill Hill.gpf" \
    /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/man/man6/teeroll.6.gz \
    /usr/share/doc/teeroll/copyright /usr/share/doc/teeroll/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done
for size in 16 22 24 32 48 64 128 256; do
  path=/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  grep -qxF "$path" <<<"$contents" || fail "$path is not in the package"
done
grep -q '^/usr/bin/' <<<"$contents" && fail "a program left in /usr/bin beside /usr/games"
# Nothing of the build folder or the tests comes along.
if grep -E '_tests$|bench|\.a$' <<<"$contents"; then fail "files that are not the game's"; fi

# Worked out from the libraries: Qt Widgets for the program, PulseAudio for the module.
for dep in libqt6widgets6 libqt6svg6 libpulse0; do
  grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done
grep -q multimedia <<<"$depends" && fail "Depends still names Qt Multimedia"

dpkg-deb -x "$deb" "$work/root"
for size in 16 48 256; do
  png=$work/root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [ "$(file -b "$png" | grep -o "$size x $size")" = "$size x $size" ] || fail "$png is not $size px: $(file -b "$png")"
done
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net --pedantic "$work/root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo not valid"
exit "$failed"

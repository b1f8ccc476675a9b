#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for one of the two commands:
#   tools/ensure-deps.sh play   building and playing the game
#   tools/ensure-deps.sh test   that, and the tools the tests, benchmarks and packaging use
# As root, or through sudo otherwise.
set -euo pipefail

play=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libpulse-dev
  qt6-l10n-tools gettext qt6-translations-l10n
)
test=(
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-qpa-plugins x11-utils xdotool xvfb xauth imagemagick openbox
  pulseaudio pulseaudio-utils sox
  desktop-file-utils appstream dpkg-dev file lintian
  dbus-daemon python3-dbus python3-gi
  orca stress-ng speech-dispatcher speech-dispatcher-espeak-ng at-spi2-core dbus-x11 python3-pyatspi
  iproute2 nftables fonts-vlgothic
)

case "${1:-}" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 play|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

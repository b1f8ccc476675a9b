#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The committed sounds are exactly what tools/make_sounds.py makes.
#   check_generator.sh PYTHON SOURCE_DIR
set -eu
python=$1
source=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$python" "$source/tools/make_sounds.py" "$out"
for name in dice1.wav dice2.wav dice3.wav putt.wav; do
  cmp "$out/$name" "$source/assets/sounds/$name"
done

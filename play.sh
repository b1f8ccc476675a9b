#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Teeroll and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh play
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)" --target teeroll
exec build/default/bin/teeroll "$@"

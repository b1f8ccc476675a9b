#!/usr/bin/env bash
# Builds Teeroll and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
if [ -x build/default/bin/teeroll ]; then
  exec build/default/bin/teeroll "$@"
fi
exec build/default/bin/teeroll-demo "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder, as a packager would, and has lintian
# judge it: any error or warning fails (an override shipped in the package, with its
# reason, is the only way to keep one). Notes and informational tags are printed only.
#   lintian.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
command -v lintian >/dev/null || { echo "lintian is not installed (tools/ensure-deps.sh test)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; exit 1; }
debs=("$work"/teeroll_*.deb)
[ -f "${debs[0]}" ] || { echo "no teeroll_*.deb made"; ls "$work"; exit 1; }

# Root is fine here: lintian only unpacks the package into its own temporary folder.
set +e
lintian --fail-on error,warning --display-info --show-overrides "${debs[0]}" 2>&1 |
  grep -v 'running with root privileges'
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "FAILED: lintian found errors or warnings in $(basename "${debs[0]}") (exit $status)"
fi
exit "$status"

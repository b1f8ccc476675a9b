#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs every test: the optimised build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
tools/ensure-deps.sh test
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The sound tests play to a private PulseAudio server with a null sink.
. tests/media/pulse_null_sink.sh
trap teeroll_pulse_stop EXIT
teeroll_pulse_start

passed=0
skipped=0
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j"$jobs" | tee "build/$preset/ctest.log"
  count=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "build/$preset/ctest.log")
  # ctest counts a skipped test among the passed ones; the closing line tells them apart.
  skips=$(grep -c '(Skipped)$' "build/$preset/ctest.log" || true)
  passed=$((passed + ${count:-0} - skips))
  skipped=$((skipped + skips))
done
teeroll_pulse_stop

if [ -x tools/run-fuzzers.sh ]; then
  echo "== fuzzing"
  tools/run-fuzzers.sh
fi

echo "tests: $passed passed, $skipped skipped, 0 failed"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets of the file readers and runs each for a bounded time.
# Fails when a target finds a crash, a hang (an input slower than the per-input
# timeout), a leak or runs out of memory. The committed seeds under tests/fuzz/corpus
# are only read; what the fuzzers find goes to build/fuzz/corpus.
#   TEEROLL_FUZZ_SECONDS  time for all the targets together (default 300), shared evenly
set -euo pipefail
cd "$(dirname "$0")/.."

total=${TEEROLL_FUZZ_SECONDS:-300}
targets=(
  "fuzz_course_reader:tests/fuzz/corpus/course"
  "fuzz_best_scores_reader:tests/fuzz/corpus/best_scores"
  "fuzz_wav_reader:tests/fuzz/corpus/wav"
  "fuzz_strategy_reader:tests/fuzz/corpus/strategy"
  "fuzz_net_decoder:tests/fuzz/corpus/net"
)

seconds=$(( total / ${#targets[@]} ))
(( seconds > 0 )) || seconds=1

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]%%:*}"

failed=()
for entry in "${targets[@]}"; do
  target=${entry%%:*}
  seeds=${entry#*:}
  found=build/fuzz/corpus/$target
  artifacts=build/fuzz/artifacts/$target
  mkdir -p "$found" "$artifacts"
  echo "== $target for ${seconds}s"
  if ! build/fuzz/bin/"$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      "$found" "$seeds" 2>build/fuzz/"$target".log; then
    failed+=("$target")
    tail -n 40 build/fuzz/"$target".log
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|cov:' build/fuzz/"$target".log | tail -n 4
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "Fuzzing found problems in: ${failed[*]} (inputs under build/fuzz/artifacts)" >&2
  exit 1
fi
echo "Fuzzing found nothing."

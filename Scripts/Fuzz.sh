#!/usr/bin/env bash
# Builds the content loader's fuzz target (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs it for the given seconds (60 by default) from the project's content and the malformed test files.
# Fails on a crash, a leak, a timeout or a sanitizer report; what failed is kept in Build/fuzz/Artifacts/ and
# replays with: Build/fuzz/Fuzz/ContentLoaderFuzzer <file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash Scripts/Setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p Build/fuzz/Corpus Build/fuzz/Artifacts
log=Build/fuzz/ContentLoaderFuzzer.log
# New inputs go to the first folder; the seed folders are only read. Every failed load logs its errors to
# stderr, which -close_fd_mask=2 silences (libFuzzer and the sanitizers report on a descriptor of their own).
status=0
Build/fuzz/Fuzz/ContentLoaderFuzzer Build/fuzz/Corpus Content Tests/Content/Data \
  -dict=Fuzz/ContentLoader.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
  -close_fd_mask=2 -print_final_stats=1 -artifact_prefix=Build/fuzz/Artifacts/ 2>"$log" || status=$?
runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
if [ "$status" -ne 0 ]; then
  tail -n 80 "$log" >&2
  echo "Fuzzing failed (exit $status) after ${runs:-?} runs; the input is in Build/fuzz/Artifacts/" >&2
  exit "$status"
fi
echo "Fuzzed the content loader for ${seconds} s: ${runs} runs, $(sed -n 's/^stat::new_units_added: *//p' "$log") new inputs, corpus in Build/fuzz/Corpus"

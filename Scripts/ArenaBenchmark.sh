#!/usr/bin/env bash
# Builds the benchmarks in the default (optimised) preset and runs only the arena fight (the game's player
# among 1,000 and 10,000 of the game's enemies), printing its table: ms per frame, µs per enemy, the fight's
# counters and the two targets. Pinned to one core, as the figures are compared: CORE=2 picks another.
# Further arguments go to the benchmark program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/Setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-3}" --target MossgraveBenchmarks
taskset -c "${CORE:-0}" Build/default/Benchmarks/MossgraveBenchmarks --benchmark_filter='^Arena/' "$@"

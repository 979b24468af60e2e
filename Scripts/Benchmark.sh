#!/usr/bin/env bash
# Builds the benchmarks in the default (optimised) preset and runs them, printing a table of the results
# and of the derived figures against their targets. Arguments go to the benchmark program, for example
# --benchmark_filter=Timers or --memory_frames=10000 (the whole memory session; capped by default);
# Scripts/ArenaBenchmark.sh runs the arena fight alone, pinned to one core.
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/Setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-6}" --target MossgraveBenchmarks
Build/default/Benchmarks/MossgraveBenchmarks "$@"

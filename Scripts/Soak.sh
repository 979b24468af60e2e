#!/usr/bin/env bash
# Builds the soak program in the default (optimised) preset and runs it: the soak level played for
# 1,000,000 frames while enemies are spawned, fought, killed and removed and their pickups collected or
# destroyed, with resident memory printed at intervals. Fails (exit 1) when memory grows after warm-up
# beyond the tolerance. Arguments go to the program: --frames N, --interval N, --warm-up N,
# --tolerance MIB, --seed N (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/Setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-6}" --target MossgraveSoak
Build/default/Benchmarks/Soak/MossgraveSoak "$@"

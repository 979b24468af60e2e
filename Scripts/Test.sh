#!/usr/bin/env bash
# Builds everything and runs the test suites. With "sanitize" it does so under AddressSanitizer and
# UndefinedBehaviorSanitizer, in a build folder of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
bash Scripts/Setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" -j "$(nproc)"

#!/usr/bin/env bash
# Builds the headless runner quietly and plays the demo level; arguments go to "mossgrave play"
# (a level such as /Game/Maps/Arena.Arena, --seed N, --frames N, --fps N, --log FILE, --project DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/Setup.sh
mkdir -p Build
log=Build/play-build.log
echo "Building the runner (output in $log)..." >&2
if ! { cmake --preset default && cmake --build --preset default -j "$(nproc)" --target mossgrave; } >"$log" 2>&1; then
  echo "The build failed:" >&2
  grep -E -A4 "error:|CMake Error|Error [0-9]+" "$log" >&2 || tail -n 40 "$log" >&2
  exit 1
fi
exec Build/default/Platform/Runner/mossgrave play "$@"

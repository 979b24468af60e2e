#!/usr/bin/env bash
# Builds the headless runner and runs it; arguments go to the runner (default: list the game's package).
set -euo pipefail
cd "$(dirname "$0")/.."
bash Scripts/Setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target mossgrave
if [ $# -eq 0 ]; then
  set -- --list-package /Script/Mossgrave
fi
exec Build/default/Platform/Runner/mossgrave "$@"

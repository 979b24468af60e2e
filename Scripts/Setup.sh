#!/usr/bin/env bash
# Installs the Debian packages the build needs: as root it installs what is missing, otherwise it prints
# the one command that would. clang and its runtimes (libFuzzer, the sanitizers) are for the fuzz preset.
set -euo pipefail

PACKAGES=(cmake g++ make ninja-build libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libbullet-dev librecast-dev libcli11-dev
  clang libclang-rt-14-dev)

missing=()
for package in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

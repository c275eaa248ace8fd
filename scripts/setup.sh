#!/usr/bin/env bash
# Installs what the build needs (only what is missing, so a second run touches no registry),
# then configures and builds into the build directory named by $1 with the CMake options that follow.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev
          clang-format fonts-texgyre fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  # A removed package whose configuration files remain is known to dpkg but not installed.
  dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir="$1"
shift
cmake -S . -B "$build_dir" -G Ninja "$@"
cmake --build "$build_dir" -j "${OZ_JOBS:-4}"

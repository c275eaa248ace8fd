#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build/release -DCMAKE_BUILD_TYPE=Release -DOZ_BUILD_TESTS=OFF -DOZ_BUILD_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: the program runs on the offscreen platform (nothing is shown). Stop it with Ctrl+C." >&2
  export QT_QPA_PLATFORM=offscreen
fi
exec build/release/orvandelle "$@"

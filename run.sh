#!/usr/bin/env bash
# Installs what is missing, builds the optimised program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build/release -DCMAKE_BUILD_TYPE=Release -DOZ_BUILD_TESTS=OFF -DOZ_BUILD_BENCH=OFF
exec build/release/orvandelle "$@"

#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests
# headless. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build/test -DCMAKE_BUILD_TYPE=Debug -DOZ_SANITIZE=ON -DOZ_BUILD_TESTS=ON -DOZ_BUILD_BENCH=ON -DOZ_WERROR=ON
export QT_QPA_PLATFORM=offscreen
cd build/test
exec ctest --output-on-failure --no-tests=error --timeout 600 -j "${OZ_JOBS:-4}"

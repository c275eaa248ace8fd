#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer and runs the tests
# headless. Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")"
# Every run shuffles the tests of each program in a new order, so that a test that passes only after
# another shows up; the order's seed is printed, and OZ_TEST_SEED runs that order again.
seed="${OZ_TEST_SEED:-$(((RANDOM * 32768 + RANDOM) % 99999 + 1))}"
if ! [[ "$seed" =~ ^[1-9][0-9]{0,4}$ ]]; then
  echo "OZ_TEST_SEED must be a whole number from 1 to 99999, not '$seed'" >&2
  exit 2
fi
scripts/setup.sh build/test -DCMAKE_BUILD_TYPE=Debug -DOZ_SANITIZE=ON -DOZ_BUILD_TESTS=ON -DOZ_BUILD_BENCH=ON -DOZ_WERROR=ON
export QT_QPA_PLATFORM=offscreen
export GTEST_SHUFFLE=1 GTEST_RANDOM_SEED="$seed"
echo "Test order seed: $seed"
cd build/test
status=0
ctest --output-on-failure --no-tests=error --timeout 600 -j "${OZ_JOBS:-4}" || status=$?
if ((status != 0)); then
  echo "Test order seed: $seed (OZ_TEST_SEED=$seed ./test.sh runs the tests in this order again)" >&2
fi
exit "$status"

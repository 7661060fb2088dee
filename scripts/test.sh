#!/usr/bin/env bash
# Installs what is missing, builds the course with warnings as errors and runs the whole test
# suite, then builds it again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the suite once more. VELUNDRA_SANITIZE=0 skips the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNDRA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${VELUNDRA_SANITIZE:-1}" != 0 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELUNDRA_WERROR=ON -DVELUNDRA_SANITIZE=ON
  cmake --build build-sanitize -j "$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi

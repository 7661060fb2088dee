#!/usr/bin/env bash
# Installs what is missing, builds the course with warnings as errors and runs the whole test
# suite, runs the canvas's pixel tables once more with its portable 128-bit integers, then
# builds the course again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# suite once more. VELUNDRA_SANITIZE=0 skips the last run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNDRA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The canvas's portable 128-bit path, which compilers without a native type take: its pixel
# tables are run once more with it.
cmake -S . -B build-portable -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNDRA_WERROR=ON -DVELUNDRA_NATIVE_INT128=OFF
cmake --build build-portable -j "$jobs" --target forms_test_canvas forms_test_wide
ctest --test-dir build-portable --output-on-failure -j "$jobs" -R '^forms/test_(canvas|wide)$'

if [ "${VELUNDRA_SANITIZE:-1}" != 0 ]; then
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELUNDRA_WERROR=ON -DVELUNDRA_SANITIZE=ON
  cmake --build build-sanitize -j "$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
fi

#!/usr/bin/env bash
# Installs what is missing, builds the course with warnings as errors and runs the whole test
# suite, runs it again on the plain paths and compares the gallery both ways, runs the canvas's pixel tables once more with its portable 128-bit integers, then
# builds the course again with AddressSanitizer and UndefinedBehaviorSanitizer and runs the
# suite once more. VELUNDRA_SANITIZE=0 skips the last run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELUNDRA_WERROR=ON
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

# The course run plain (VELUNDRA_PLAIN=1: the page painted whole, nothing kept ahead, no
# caches, nothing handed back) keeps the same rules: the suite runs once more that way, and
# the gallery, at the design size and at a fractional scale, with its controls as the pages
# start and all revealed, must come out the same pixels both ways.
VELUNDRA_PLAIN=1 ctest --test-dir build --output-on-failure -j "$jobs" -E '^(e2e|packaging)/'
gallery=$(mktemp -d)
trap 'rm -rf "$gallery"' EXIT
for scale in 1 2.4; do
  for reveal in 0 1; do
    run() { if [ "$reveal" = 1 ]; then env VELUNDRA_GALLERY_REVEAL=1 "$@"; else "$@"; fi; }
    run build/tools/gallery "$gallery/fast-$scale-$reveal" "$scale" > /dev/null
    run env VELUNDRA_PLAIN=1 build/tools/gallery "$gallery/plain-$scale-$reveal" "$scale" > /dev/null
    build/tools/gallery --compare "$gallery/fast-$scale-$reveal" "$gallery/plain-$scale-$reveal"
  done
done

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

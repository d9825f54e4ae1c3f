#!/usr/bin/env bash
# Runs the hostile-file soak (game/turn/tests/CorruptInputSoakTest.cpp) longer than the suite
# does, in the sanitizer build of ./build-asan: SEED picks the damage, SAVES and CONTENT say
# how many damaged saves and content files are tried. Any sanitizer report ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs" --target turn_tests
export ASAN_OPTIONS="detect_leaks=1:detect_odr_violation=0:alloc_dealloc_mismatch=0"
export LSAN_OPTIONS="suppressions=$PWD/cmake/sanitizer-suppressions-leaks.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/cmake/sanitizer-suppressions-ub.txt"
VT_SOAK_SEED="${SEED:-71}" VT_SOAK_SAVES="${SAVES:-500}" VT_SOAK_CONTENT="${CONTENT:-500}" \
  build-asan/tests/turn_tests --gtest_filter='CorruptInputSoak.*'

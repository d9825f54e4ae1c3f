#!/usr/bin/env bash
# Configures and builds everything into ./build (optimised, with debug information).
# DEBUG_INFO=lines keeps only line tables (backtraces still name file and line): about a
# third less compile time and much shorter links, which is what the test run wants.
set -euo pipefail
cd "$(dirname "$0")/.."
# JOBS sets how many compile jobs run at once (every core by default).
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DVT_DEBUG_INFO="${DEBUG_INFO:-full}" >/dev/null
cmake --build build -j "$jobs"

#!/usr/bin/env bash
# Configures and builds into ./build (optimised, with debug information): everything, or only
# the targets named (scripts/play.sh names the programs).
# Both README commands build with the same settings, so whichever runs second reuses all the
# first built. DEBUG_INFO=lines (the default) keeps only line tables (backtraces still name file
# and line): about a third less compile time and much shorter links; DEBUG_INFO=full keeps
# everything, for a debugger (and rebuilds every object).
set -euo pipefail
cd "$(dirname "$0")/.."
# JOBS sets how many compile jobs run at once (every core by default).
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
# Let ccache share results between checkouts in different folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DVT_DEBUG_INFO="${DEBUG_INFO:-lines}" >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "$jobs" "${targets[@]}"

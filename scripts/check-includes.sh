#!/usr/bin/env bash
# Compiles the game data and the month turn file by file, as -DVT_UNITY_BUILD=OFF does, into
# ./build-nounity: a file that uses a header without including it builds in its unity batch,
# where another file of the batch included it first, and fails here. Without optimisation or
# debug information, since only whether each file compiles on its own is asked.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-nounity -G Ninja -DCMAKE_BUILD_TYPE=None -DVT_UNITY_BUILD=OFF -DVT_DEBUG_INFO=full >/dev/null
cmake --build build-nounity -j "$jobs" --target vt_data vt_turn

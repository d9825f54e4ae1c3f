#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into ./build-asan
# and runs the suite there. Findings inside system libraries that the game cannot mend are
# listed, each with its reason, in cmake/sanitizer-suppressions-*.txt.
# The GL window tests preload the GL driver there so that it stays mapped until the leak check
# (see VT_SANITIZE in CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
# JOBS sets how many compile jobs run at once (every core by default).
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVT_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
# alloc_dealloc_mismatch=0: Debian's engine image codec (Codec_STBI) frees with delete[] the
# buffer its image library allocated with malloc; the mismatch is inside the engine's own
# libraries and cannot be mended here.
asan="detect_leaks=1:detect_odr_violation=0:alloc_dealloc_mismatch=0"
export ASAN_OPTIONS="$asan"
export LSAN_OPTIONS="suppressions=$PWD/cmake/sanitizer-suppressions-leaks.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$PWD/cmake/sanitizer-suppressions-ub.txt"
cd build-asan
# The texture tests open a GL window whose driver leaks; its stack is only whole with the slow
# unwinder (too slow for the other programs), so they run on their own.
xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j "$jobs" --output-on-failure -E '^OgreTextureTest' "$@"
ASAN_OPTIONS="$asan:fast_unwind_on_malloc=0" \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -R '^OgreTextureTest' "$@"

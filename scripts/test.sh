#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. Tests that need a window
# get a virtual X server; CTest's summary line is always printed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# JOBS sets how many compile jobs run at once (every core by default).
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" "$@"

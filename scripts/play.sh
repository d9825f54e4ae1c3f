#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# Only the programs and their content: the tests are the test command's.
bash scripts/build.sh vt_programs
cd build/bin
exec ./veltrano "$@"

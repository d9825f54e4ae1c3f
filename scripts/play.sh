#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build/bin
exec "./veltrano" "$@"

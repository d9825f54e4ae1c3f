#!/usr/bin/env bash
# Line and branch coverage of the rule code under the whole suite: builds ./build-coverage with
# the game data, the month turn and the screens counted (-DVT_COVERAGE=ON; every other folder
# compiles as in build/, so it comes from the compiler cache), runs every test there and prints,
# per rule file, the lines and the branches no test ran. Not part of CI.
#
#   JOBS=4 bash scripts/coverage.sh            build, run the suite, report
#   REPORT_ONLY=1 bash scripts/coverage.sh     report on the counts of the last run
#
# The rule files: game/data and game/turn (without their tests and test fixtures) and the
# screens' rule and data files (game/screens/*/*Rules.cpp and Game*Data.cpp). The reports are
# also written to build-coverage/coverage-lines.txt, coverage-branches.txt and coverage.json.
# Extra arguments go to ctest (e.g. -R data_tests to count one area's programs only).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# gcovr reads the counts gcov writes; Debian packages it.
if ! command -v gcovr >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "coverage: gcovr is missing; run as root to install it" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gcovr >/dev/null
fi

out=build-coverage
if [ -z "${REPORT_ONLY:-}" ]; then
  bash scripts/install-deps.sh
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
  cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DVT_DEBUG_INFO=lines -DVT_COVERAGE=ON >/dev/null
  cmake --build "$out" -j "$jobs"
  # Counts of an earlier run would add to this one's.
  find "$out" -name '*.gcda' -delete
  (cd "$out" && xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j "$jobs" "$@") || \
    echo "coverage: some tests failed; the counts still hold what ran" >&2
fi

filters=(
  --filter "$root/game/data/" --filter "$root/game/turn/"
  --filter "$root/game/screens/.*/[A-Za-z]*Rules\.cpp$" --filter "$root/game/screens/.*/Game[A-Za-z]*Data\.cpp$"
  --exclude ".*/tests/.*" --exclude ".*/testing/.*" --exclude ".*\.h$"
)
# Branches a throw or the compiler's own code adds are no rule's branches.
common=(-r "$root" --object-directory "$root/$out" -j "$jobs" "${filters[@]}"
  --exclude-unreachable-branches --exclude-throw-branches --gcov-ignore-parse-errors)
gcovr "${common[@]}" --json "$out/coverage.json" --txt "$out/coverage-lines.txt" --sort-uncovered >/dev/null
gcovr -a "$out/coverage.json" -r "$root" --txt "$out/coverage-branches.txt" --branches --sort-uncovered >/dev/null
echo "== lines no test ran, per file (Missing: line numbers) =="
cat "$out/coverage-lines.txt"
echo "== branches no test took, per file (Missing: lines with a branch never taken) =="
cat "$out/coverage-branches.txt"

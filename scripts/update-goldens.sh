#!/usr/bin/env bash
# Rewrites the expected output of the golden scenarios
# (tests/scenarios/NAME.expected) from what the programs print now, then
# shows which files changed. Nothing is accepted by this: review every
# change with `git diff tests/scenarios` and commit only what is meant.
# Usage: scripts/update-goldens.sh [scenario-regex]   (default: all)
#   BUILD: the build directory (default build), built first.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD:-build}"
cmake --build "$build" -j"${JOBS:-8}" >/dev/null
# Each scenario test writes its own file only where the output differs.
TELRA_UPDATE_EXPECTED=1 ctest --test-dir "$build" -R "^scenario_${1:-}" -j"${JOBS:-8}" \
  --output-on-failure
echo
changed=$(git status --porcelain -- 'tests/scenarios/*.expected')
if [[ -z "$changed" ]]; then
  echo "no expected file changed"
else
  echo "$changed"
  echo "review with: git diff tests/scenarios (new files: git status)"
fi

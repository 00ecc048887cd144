#!/usr/bin/env bash
# Installs what building and running need and is missing, builds the clock
# and runs it. Arguments go to the clock (see telra --help). The build says
# one line and keeps its output in build/run-clock.log, shown only when the
# build fails; --help and --version answer at once when the clock is built
# already. A build directory made here leaves the tests out, so no test
# library is needed; scripts/run-tests.sh puts them in.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/telra
for argument in "$@"; do
  if [[ -x "$program" && ("$argument" == --help || "$argument" == --version) ]]; then
    exec "$program" "$@"
  fi
done
scripts/install-deps.sh run
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[ -f build/CMakeCache.txt ] || configure+=(-DTELRA_BUILD_TESTS=OFF)
mkdir -p build
log=build/run-clock.log
echo "run-clock: building the clock in build/ (output in $log)"
if ! { cmake -S . -B build "${configure[@]}" &&
  cmake --build build -j"$(nproc)" --target telra; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "run-clock: the build failed (output above, and in $log)" >&2
  exit 1
fi
exec "$program" "$@"

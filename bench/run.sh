#!/usr/bin/env bash
# Configures a Release build with the benchmarks in build-bench, builds them
# and runs every bench_* executable there, one after the other. Extra
# arguments go to every benchmark (e.g. --benchmark_filter=Date).
# JOBS sets the build's parallelism (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
# Warnings are not errors here: GCC 12 at -O3 reports false -Wrestrict
# overlaps inside std::string, and the test build already holds the line.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTELRA_BUILD_BENCH=ON \
  -DTELRA_BUILD_TESTS=OFF -DTELRA_WERROR=OFF >/dev/null
cmake --build build-bench -j"${JOBS:-$(nproc)}" --target telra_bench
shopt -s nullglob
for bench in build-bench/bench/bench_*; do
  [ -x "$bench" ] && [ -f "$bench" ] || continue
  echo "== $(basename "$bench")"
  "$bench" "$@"
done

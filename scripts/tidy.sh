#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every first-party .cpp in the compile
# database, and through its HeaderFilterRegex over our headers, in parallel;
# prints the findings and their count and fails on any. The database is the
# clang preset's, configured into build-tidy with the benchmarks and the
# fuzz targets on so that their sources are checked too. Configuring is
# enough: no source is generated at build time. JOBS sets the parallelism
# (default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset clang -B build-tidy -DTELRA_BUILD_BENCH=ON -DTELRA_BUILD_FUZZ=ON >/dev/null
root="$(printf '%s' "$PWD" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
files="^$root/"
status=0
run-clang-tidy -p build-tidy -j "${JOBS:-8}" -quiet "$files" >build-tidy/tidy.log 2>&1 || status=$?
findings="$(sed 's/\x1b\[[0-9;]*m//g' build-tidy/tidy.log |
  grep -E '^/.*: (warning|error): .*\[[^]]*\]$' | sed "s|^$PWD/||" | sort -u || true)"
count=0
[ -z "$findings" ] || { echo "$findings"; count="$(echo "$findings" | wc -l)"; }
echo "tidy: $count finding(s); the full output is in build-tidy/tidy.log"
if [ "$count" -ne 0 ] || [ "$status" -ne 0 ]; then
  [ "$count" -ne 0 ] || tail -20 build-tidy/tidy.log
  exit 1
fi

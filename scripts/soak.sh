#!/usr/bin/env bash
# The long soak: builds telra_soak with the address and leak sanitizers in
# build-soak-asan and runs the clock for DAYS virtual days (default 62) of
# random input from SEED (default: a fresh one, which the run prints), from
# 31 December 1999 with the millisecond counter an hour before 2^31, so the
# run passes a year end, the leap day of 2000 and, after 24.8 and 49.7
# days, both wraps of the counter. The log goes to
# build-soak-asan/soak-SEED.log; the exit status is the soak's.
# Usage: scripts/soak.sh [days] [seed]   (JOBS: build jobs, default 8)
# With the sanitizers a virtual day takes one to two minutes, so the whole
# run takes about two hours; the plain build's build-*/tests/soak/telra_soak
# takes the same options and runs a day in 15 to 40 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
days="${1:-62}"
seed="${2:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}"
build=build-soak-asan
flags="-fsanitize=address -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$build" -j"${JOBS:-8}" --target telra_soak >"$build/soak-build.log" 2>&1 ||
  { tail -n 30 "$build/soak-build.log"; exit 1; }
log="$build/soak-$seed.log"
echo "soak: $days virtual days, seed $seed, log $log"
set +e
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 "$build/tests/soak/telra_soak" --days "$days" --seed "$seed" \
  --time "1999-12-31 00:00:00" --start-ms $((0x80000000 - 3600000)) 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
echo "soak: exit status $status"
exit "$status"

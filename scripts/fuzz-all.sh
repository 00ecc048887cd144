#!/usr/bin/env bash
# Runs every fuzz target of fuzz/ for the same time each through
# scripts/fuzz.sh, then sets each target's executions per second beside the
# rate it should reach and lists what this run found. Every finding is to
# become a test of the reader it broke.
# Usage: scripts/fuzz-all.sh [seconds-per-target]   (default 120; JOBS, WORKERS as for fuzz.sh)
# Exits 1 when this run left a finding, or a target did not build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-120}"
mkdir -p fuzz-out
stamp=$(mktemp)
trap 'rm -f "$stamp"' EXIT
log=fuzz-out/fuzz-all.log

# fuzz.sh fails on a finding; the figures are wanted all the same.
scripts/fuzz.sh "$seconds" | tee "$log" || true

# The readers of outside files that the program meets on every start, and
# the picture formatter behind every text it shows.
declare -A aim=([bmp_loader_fuzz]=5000 [dib_fuzz]=5000 [ini_fuzz]=20000 [format_fuzz]=20000)
echo
echo "== executions per second against the aim"
status=0
for source in fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  run="fuzz-out/$target/last-run.log"
  # -a: a run's log may hold the bytes of an input.
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$run" 2>/dev/null |
    awk '{ sum += $2 } END { print sum + 0 }')
  # The aim is for one process; with several workers the rate is per worker.
  rate=$((runs / (seconds > 0 ? seconds : 1) / ${WORKERS:-1}))
  verdict="no aim"
  if [[ -n "${aim[$target]:-}" ]]; then
    if ((rate >= aim[$target])); then verdict="aim ${aim[$target]} met"; else verdict="BELOW aim ${aim[$target]}"; fi
  fi
  if [[ ! "$run" -nt "$stamp" ]]; then verdict="did not run (see above)"; status=1; fi
  printf '%-16s %12s runs %9s exec/s  %s\n' "$target" "$runs" "$rate" "$verdict"
done

echo
echo "== findings of this run"
new=$(find fuzz-out/*/findings -type f -newer "$stamp" 2>/dev/null | sort)
if [[ -z "$new" ]]; then
  echo "none"
else
  printf '%s\n' "$new"
  status=1
fi
exit "$status"

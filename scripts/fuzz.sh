#!/usr/bin/env bash
# Builds every fuzz target (fuzz/*_fuzz.cpp) in build-fuzz, the main build
# configured with clang and -DTELRA_BUILD_FUZZ=ON (libFuzzer, the address and
# undefined-behaviour sanitizers), then runs each for the given seconds
# (default 60) on its corpus in fuzz-out/NAME/ together with the committed
# seeds of fuzz/corpus/NAME/, and prints per target the executions per
# second and the findings, which libFuzzer leaves in fuzz-out/NAME/findings/.
# Exits 1 when a target does not build or any run finds something.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]
#   JOBS: build jobs (default 8); WORKERS: fuzzing processes per target
#   (default 1), which share the corpus; the runs printed are their sum.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
# A build-fuzz left by the former stand-alone fuzz project is made anew.
if grep -qs '^CMAKE_HOME_DIRECTORY:INTERNAL=.*/fuzz$' build-fuzz/CMakeCache.txt; then
  rm -rf build-fuzz
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTELRA_BUILD_FUZZ=ON -DTELRA_BUILD_TESTS=OFF >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

summary=()
failed=0
for target in "${targets[@]}"; do
  # One target that does not build does not keep the others from running.
  if ! cmake --build build-fuzz -j"${JOBS:-8}" --target "$target" >"build-fuzz/$target.build.log" 2>&1; then
    tail -n 20 "build-fuzz/$target.build.log"
    summary+=("$(printf '%-16s does not build: see build-fuzz/%s.build.log' "$target" "$target")")
    failed=1
    continue
  fi
  out="fuzz-out/$target"
  mkdir -p "$out/corpus" "$out/findings"
  # New inputs go to the first corpus folder; the seeds are only read.
  seeds="$PWD/fuzz/corpus/${target%_fuzz}"
  log="$out/last-run.log"
  workers="${WORKERS:-1}"
  echo "== $target: ${seconds}s, $workers worker(s)"
  parallel=()
  if ((workers > 1)); then parallel=(-jobs="$workers" -workers="$workers"); fi
  set +e
  # Workers write their logs as fuzz-N.log in the current directory, hence
  # the cd; libFuzzer copies each into its own output as the worker ends,
  # so the run's log holds every worker's figures once.
  (cd "$out" && rm -f fuzz-*.log && "../../build-fuzz/fuzz/$target" corpus "$seeds" -max_total_time="$seconds" \
    -print_final_stats=1 -artifact_prefix=findings/ -close_fd_mask=3 "${parallel[@]}") >"$log" 2>&1
  status=$?
  set -e
  rm -f "$out"/fuzz-*.log
  # -a: a log may hold the bytes of an input.
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{ sum += $2 } END { print sum + 0 }')
  rate=$((runs / (seconds > 0 ? seconds : 1) / workers))
  findings=$(find "$out/findings" -type f | wc -l)
  summary+=("$(printf '%-16s %12s runs %9s exec/s per worker  findings: %s  (exit %s)' "$target" "$runs" "$rate" "$findings" "$status")")
  if ((status != 0)); then tail -n 30 "$log"; fi
  if ((status != 0 || findings != 0)); then failed=1; fi
done
echo
printf '%s\n' "${summary[@]}"
# A target that does not build, crashes or leaves a finding fails the run.
exit "$failed"

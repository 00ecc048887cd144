#!/usr/bin/env bash
# Builds every fuzz target (fuzz/*_fuzz.cpp) with clang, libFuzzer and the
# address and undefined-behaviour sanitizers in build-fuzz, then runs each
# for the given seconds (default 60) on its corpus in fuzz-out/NAME/, and
# prints per target the executions per second and the findings, which
# libFuzzer leaves in fuzz-out/NAME/findings/.
# Exits 1 when a target does not build or any run finds something.
# Usage: scripts/fuzz.sh [seconds-per-target] [target...]   (JOBS: build jobs, default 8)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
flags="-fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -g -O1"
CC=clang CXX=clang++ cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null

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
  log="$out/last-run.log"
  echo "== $target: ${seconds}s"
  set +e
  "build-fuzz/$target" "$out/corpus" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/findings/" -close_fd_mask=3 >"$log" 2>&1
  status=$?
  set -e
  runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  rate=$((runs / (seconds > 0 ? seconds : 1)))
  findings=$(find "$out/findings" -type f | wc -l)
  summary+=("$(printf '%-16s %12s runs %9s exec/s  findings: %s  (exit %s)' "$target" "$runs" "$rate" "$findings" "$status")")
  if ((status != 0)); then tail -n 30 "$log"; fi
  if ((status != 0 || findings != 0)); then failed=1; fi
done
echo
printf '%s\n' "${summary[@]}"
# A target that does not build, crashes or leaves a finding fails the run.
exit "$failed"

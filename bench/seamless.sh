#!/usr/bin/env bash
# The clock's CPU against what its job costs at the least, side by side in
# one X server: under Xvfb at 1920 x 1080 with openbox, the clock maximised
# in each of its SDL modes (seamless, then --desktop) runs beside three
# programs of bench/floor/:
#   - reference_ticker.cpp: the ticker's job done with FreeType, pixman's
#     glyph cache and XShmPutImage (the same line, font and timers);
#   - floor.cpp --strip 1920x18: wakes 25 times a second and puts a ready
#     strip from shared memory (what any ticker must do);
#   - floor.cpp: only wakes 25 times a second.
# For each mode it reports
#   - the clock's time from launch to its first complete frame (the host's
#     own report, TELRA_REPORT_FIRST_FRAME), over several launches, and its
#     peak resident memory,
#   - for each of three cases, the CPU time per second of every program and
#     of the X server over each of several windows of the same span (from
#     /proc/PID/task/*/schedstat, all threads, in microseconds), with the
#     ratio the goal is stated in, then the medians and the spread:
#       ticker on         the clock against the reference ticker,
#       ticker off        the clock against the wake-only floor (the ticker
#                         switched off as a user does: Alt+Space, then T),
#       minimised         the clock, ticker on again, minimised from its
#                         system menu (Alt+Space, then N), against the
#                         wake-only floor;
#     and the clock's wake-ups per second (its threads' voluntary context
#     switches: each floor wakes 25 times a second).
# The machine's load average is printed with each case: other work on the
# machine moves every figure, the ratios of one window much less; where
# the system places the programs moves the medians of a run too, so take
# several runs. --cpu N runs the measured programs (the clock and the three
# of bench/floor/) all on CPU N: their ratios then hold from run to run,
# but they share that core's caches, which costs the larger program more.
#
#   bench/seamless.sh [--windows N] [--seconds S] [--starts N] [--mode seamless|desktop]
#                     [--cpu N|any] [--against PATH] [--profile DIR] [--telra PATH]
#
# --against PATH runs another build of the clock beside this one, in the
# same states, and reports this one's CPU against it in the same windows:
# on a shared machine the one way to tell two builds apart, as the figures
# of separate runs move by more than the builds differ.
# --profile DIR records each case once more with perf, over four windows'
# time (the clock only, its user and kernel time), and writes
# DIR/MODE-CASE.txt with the top entries.
# Needs Xvfb, openbox, xdotool, xwininfo, a C++ compiler, Xlib's, FreeType's
# and pixman's headers and fontconfig's fc-match (scripts/install-deps.sh
# installs them), and perf for --profile.
set -euo pipefail

readonly kScreen="1920x1080x24"
readonly kStartTimeout=30  # seconds for a program to show its window
readonly kSettle=2         # seconds after a change before measuring

here="$(cd "$(dirname "$0")" && pwd)"
windows=8
seconds=8
starts=5
modes=(seamless desktop)
cpu=any
profile=""
other=""
telra="$here/../build/telra"
usage="usage: bench/seamless.sh [--windows N] [--seconds S] [--starts N] [--mode seamless|desktop] [--cpu N|any] [--against PATH] [--profile DIR] [--telra PATH]"
while (($#)); do
  case "$1" in
    --windows) windows="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --starts) starts="$2"; shift 2 ;;
    --mode) modes=("$2"); shift 2 ;;
    --cpu) cpu="$2"; shift 2 ;;
    --against) other="$(realpath "$2")"; shift 2 ;;
    --profile) profile="$(mkdir -p "$2" && cd "$2" && pwd)"; shift 2 ;;
    --telra) telra="$2"; shift 2 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
[ -x "$telra" ] || { echo "seamless: no clock program at $telra (build it, or give --telra)" >&2; exit 1; }
telra="$(realpath "$telra")"
pin=()
[ "$cpu" = any ] || pin=(taskset -c "$cpu")

work="$(mktemp -d)"
started=()
xvfb_pid=""
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

c++ -std=c++20 -O2 -I "$here/.." "$here/floor/floor.cpp" -lX11 -lXext -o "$work/floor"
# shellcheck disable=SC2046  # pkg-config's words are separate arguments
c++ -std=c++20 -O2 -I "$here/.." "$here/floor/reference_ticker.cpp" \
  $(pkg-config --cflags --libs pixman-1 freetype2 x11 xext) -o "$work/reference_ticker"
font="$(fc-match -f '%{file}' 'DejaVu Sans:bold')"

# shellcheck source=tests/smoke/xvfb.sh
source "$here/../tests/smoke/xvfb.sh"
start_xvfb "$kScreen" "$work" || { cat "$work/xvfb.err" >&2; exit 1; }
openbox --config-file "$here/../tests/smoke/openbox-rc.xml" >/dev/null 2>&1 &
started+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

now_ms() { date +%s%3N; }
# Nanoseconds the process's threads have run on a CPU (those that ended
# count no more; none of the programs ends a thread while measured).
cpu_ns() { cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { print sum + 0 }'; }
# The times its threads went to sleep of their own accord: its wake-ups.
sleeps() {
  cat "/proc/$1"/task/*/status 2>/dev/null |
    awk '/^voluntary_ctxt_switches/ { sum += $2 } END { print sum + 0 }'
}
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

"${pin[@]}" "$work/reference_ticker" --font "$font" &
reference_pid=$!
started+=("$reference_pid")
"${pin[@]}" "$work/floor" --strip 1920x18 &
strip_pid=$!
started+=("$strip_pid")
"${pin[@]}" "$work/floor" &
wake_pid=$!
started+=("$wake_pid")

# window CLOCK PID...: microseconds of CPU per second of each over one
# window, then the wake-ups per second of the clock.
window() {
  local pid before=() after=() i slept
  slept="$(sleeps "$1")"
  for pid in "$@"; do before+=("$(cpu_ns "$pid")"); done
  sleep "$seconds"
  for pid in "$@"; do after+=("$(cpu_ns "$pid")"); done
  slept=$(($(sleeps "$1") - slept))
  for i in "${!before[@]}"; do
    awk -v a="${after[$i]}" -v b="${before[$i]}" -v s="$seconds" 'BEGIN { printf "%.0f ", (a - b) / 1000 / s }'
  done
  awk -v n="$slept" -v s="$seconds" 'BEGIN { printf "%.1f\n", n / s }'
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
joined() {
  local IFS=,
  printf '%s' "$*" | sed 's/,/, /g'
}
# The median and the range of the numbers on standard input, one a line.
spread() {
  sort -g | awk '{ v[NR] = $1 } END {
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %g (%g to %g)", m, v[1], v[NR] }'
}

# measure CASE BASE-NAME: the case's windows, the ratio of the clock to the
# reference ticker (BASE-NAME reference) or to the wake-only floor (wake),
# and to the other build when there is one, then the medians.
measure() {
  local name="$1" base="$2" i column
  local pids=("$clock_pid" "$reference_pid" "$strip_pid" "$wake_pid" "$xvfb_pid")
  local labels=(clock reference "strip floor" "wake floor" "X server")
  if [ -n "$other" ]; then
    pids+=("$other_pid")
    labels+=("other clock")
  fi
  labels+=("clock's wake-ups/s" "clock / $base")
  [ -z "$other" ] || labels+=("clock / other clock")
  echo "-- $name (load $(load)): us/s of $(joined "${labels[@]:0:${#pids[@]}}");" \
    "$(joined "${labels[@]:${#pids[@]}}")"
  : >"$work/case"
  for i in $(seq "$windows"); do
    local values row
    read -r -a values < <(window "${pids[@]}")
    local against="${values[3]}"
    [ "$base" = reference ] && against="${values[1]}"
    row=("${values[@]}" "$(ratio "${values[0]}" "$against")")
    [ -z "$other" ] || row+=("$(ratio "${values[0]}" "${values[5]}")")
    echo "${row[*]}" >>"$work/case"
    printf '   window %2d:' "$i"
    printf ' %6s' "${row[@]}"
    echo
  done
  for column in $(seq "${#labels[@]}"); do
    echo "   ${labels[$((column - 1))]}: $(awk -v c="$column" '{ print $c }' "$work/case" | spread)"
  done
  if [ -n "$profile" ]; then
    # The clock uses a few milliseconds a second: a long span at a high
    # rate for enough samples.
    perf record -q -F 20000 -e cpu-clock -p "$clock_pid" -o "$work/perf.data" \
      -- sleep $((seconds * 4)) >/dev/null 2>&1
    perf report -q -i "$work/perf.data" --stdio --sort dso,symbol --percent-limit 0.7 \
      2>/dev/null >"$profile/$mode-${name// /-}.txt" || true
    echo "   profile: $profile/$mode-${name// /-}.txt"
  fi
}

# launch PROGRAM ARGS...: starts a clock maximised, in a machine root of
# its own; sets launched_pid and first_frame (ms from launch).
launch() {
  local program="$1" root
  root="$work/root-$(basename "$1")-$RANDOM"
  shift
  mkdir -p "$root"
  local launched frame=""
  launched="$(now_ms)"
  TELRA_REPORT_FIRST_FRAME=1 "${pin[@]}" "$program" --root "$root" --show maximized "$@" \
    >/dev/null 2>"$work/telra.err" &
  launched_pid=$!
  started+=("$launched_pid")
  for _ in $(seq $((kStartTimeout * 100))); do
    kill -0 "$launched_pid" 2>/dev/null || { cat "$work/telra.err" >&2; exit 1; }
    frame="$(sed -n 's/^telra: first frame \([0-9]*\)$/\1/p' "$work/telra.err" | head -n 1)"
    [ -n "$frame" ] && break
    sleep 0.01
  done
  [ -n "$frame" ] || { echo "seamless: the clock showed nothing" >&2; exit 1; }
  first_frame=$((frame - launched))
}

stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# system_menu KEY: the item with that letter of the system menu of each
# clock measured, as typed.
system_menu() {
  local pid window
  for pid in "$clock_pid" ${other:+"$other_pid"}; do
    window="$(xdotool search --all --onlyvisible --pid "$pid" --name "^Kestrane Telra Clock" | head -n 1)"
    xdotool windowfocus --sync "$window"
    xdotool key --clearmodifiers alt+space
    sleep 0.5
    xdotool key "$1"
  done
  sleep "$kSettle"
}

run_mode() {
  mode="$1"
  shift
  local frames=() i
  for i in $(seq "$starts"); do
    launch "$telra" "$@"
    frames+=("$first_frame")
    ((i == starts)) || stop "$launched_pid"
  done
  clock_pid="$launched_pid"
  echo "== $mode: first frame in ms, $starts launches: ${frames[*]};" \
    "$(printf '%s\n' "${frames[@]}" | spread)"
  if [ -n "$other" ]; then
    launch "$other" "$@"
    other_pid="$launched_pid"
    echo "   the other clock ($other): first frame in $first_frame ms"
  fi
  sleep "$kSettle"
  measure "ticker on" reference
  system_menu t
  measure "ticker off" wake
  system_menu t
  system_menu n
  measure "minimised" wake
  echo "   peak memory $(peak_mib "$clock_pid") MiB"
  [ -z "$other" ] || echo "   the other clock's peak memory $(peak_mib "$other_pid") MiB"
  stop "$clock_pid"
  [ -z "$other" ] || stop "$other_pid"
}

echo "seamless: $windows windows of ${seconds}s a case at ${kScreen%x*}, CPU $cpu; load $(load)"
for mode in "${modes[@]}"; do
  case "$mode" in
    seamless) run_mode seamless ;;
    desktop) run_mode desktop --desktop ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

#!/usr/bin/env bash
# The clock's CPU against the floor, side by side in one X server: under
# Xvfb at 1920 x 1080 with openbox, the clock maximised in each of its SDL
# modes (seamless, then --desktop) runs beside two floor programs of
# bench/floor/floor.cpp: one that wakes 25 times a second and puts a
# 1920 x 18 strip from shared memory each time (what the ticker must do at
# the least), one that only wakes 25 times a second. For each mode it
# reports
#   - the clock's time from launch to its first complete frame (the host's
#     own report, TELRA_REPORT_FIRST_FRAME) and its peak resident memory,
#   - CPU time per second of the clock, the floors and the X server over the
#     measured span (from /proc/PID/schedstat, in microseconds), first with
#     the ticker on, then with it switched off as a user does (Alt+Space,
#     then T), and the ratios that the goals are stated in: ticker on
#     against the strip floor, ticker off against the wake-only floor.
#
#   bench/seamless.sh [--seconds N] [--telra PATH]
#
# Needs Xvfb, openbox, xdotool, xwininfo, a C++ compiler and Xlib's headers
# (scripts/install-deps.sh installs them).
set -euo pipefail

readonly kScreen="1920x1080x24"
readonly kStartTimeout=30  # seconds for a program to show its window
readonly kSettle=2         # seconds after a change before measuring

here="$(cd "$(dirname "$0")" && pwd)"
seconds=20
telra="$here/../build/telra"
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --telra) telra="$2"; shift 2 ;;
    *) echo "usage: bench/seamless.sh [--seconds N] [--telra PATH]" >&2; exit 2 ;;
  esac
done
[ -x "$telra" ] || { echo "seamless: no clock program at $telra (build it, or give --telra)" >&2; exit 1; }
telra="$(realpath "$telra")"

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

c++ -std=c++20 -O2 "$here/floor/floor.cpp" -lX11 -lXext -o "$work/floor"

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
# Nanoseconds the process has run on a CPU.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
peak_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

"$work/floor" --strip 1920x18 &
strip_pid=$!
started+=("$strip_pid")
"$work/floor" &
wake_pid=$!
started+=("$wake_pid")

# measure PID...: microseconds of CPU per second of each over the span.
measure() {
  local pid before=() after=() i
  for pid in "$@"; do before+=("$(cpu_ns "$pid")"); done
  sleep "$seconds"
  for pid in "$@"; do after+=("$(cpu_ns "$pid")"); done
  for i in "${!before[@]}"; do
    awk -v a="${after[$i]}" -v b="${before[$i]}" -v s="$seconds" 'BEGIN { printf "%.0f ", (a - b) / 1000 / s }'
  done
  echo
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

run_mode() {
  local mode="$1"
  shift
  rm -rf "$work/root"
  mkdir -p "$work/root"
  local launched frame=""
  launched="$(now_ms)"
  TELRA_REPORT_FIRST_FRAME=1 "$telra" --root "$work/root" --show maximized "$@" \
    >/dev/null 2>"$work/telra.err" &
  local pid=$!
  started+=("$pid")
  for _ in $(seq $((kStartTimeout * 100))); do
    kill -0 "$pid" 2>/dev/null || { cat "$work/telra.err" >&2; exit 1; }
    frame="$(sed -n 's/^telra: first frame \([0-9]*\)$/\1/p' "$work/telra.err" | head -n 1)"
    [ -n "$frame" ] && break
    sleep 0.01
  done
  [ -n "$frame" ] || { echo "seamless: the clock showed nothing" >&2; exit 1; }
  sleep "$kSettle"
  echo "== $mode: first frame $((frame - launched)) ms"
  read -r on strip wake server < <(measure "$pid" "$strip_pid" "$wake_pid" "$xvfb_pid")
  echo "ticker on:  clock $on us/s, strip floor $strip us/s, wake floor $wake us/s, X server $server us/s;" \
    "clock / strip floor = $(ratio "$on" "$strip")"
  local window
  window="$(xdotool search --name "^Kestrane Telra Clock" | head -n 1)"
  xdotool windowfocus --sync "$window"
  xdotool key --clearmodifiers alt+space
  sleep 0.5
  xdotool key t
  sleep "$kSettle"
  read -r off strip wake server < <(measure "$pid" "$strip_pid" "$wake_pid" "$xvfb_pid")
  echo "ticker off: clock $off us/s, strip floor $strip us/s, wake floor $wake us/s, X server $server us/s;" \
    "clock / wake floor = $(ratio "$off" "$wake")"
  echo "peak memory $(peak_mib "$pid") MiB"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

echo "seamless: ${seconds}s a measurement at ${kScreen%x*}"
run_mode seamless
run_mode desktop --desktop

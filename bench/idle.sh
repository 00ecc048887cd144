#!/usr/bin/env bash
# What the clock costs while it just runs: under Xvfb at 1920 x 1080 it runs
# the clock maximised with the ticker on (its default) beside two other
# clocks of the X desktop, sunclock's map and xclock -digital -update 1, and
# reports for each
#   - the time from launch to its first complete frame (the clock: the SDL
#     host's own report, TELRA_REPORT_FIRST_FRAME; the others: until their
#     window is viewable, by polling xwininfo),
#   - CPU seconds per second over the measured span, from utime + stime in
#     /proc/PID/stat (start-up excluded),
#   - peak resident memory (VmHWM),
# and the X server's own CPU over the span, which it spends for all of them.
#
#   bench/idle.sh [--seconds N] [--apart] [--ticker-off] [--switches] [--telra PATH]
#
# --apart runs each program alone in its own X server, one after another, so
# the server's CPU belongs to that one program. --ticker-off switches the
# clock's ticker off before measuring, as a user does: Alt+Space, then the
# system menu's Ticker item (T). --switches runs the clock with TELRA.INI's
# RealTime=1 and NightShade=1 (the cities' real clocks and the map's night
# side). --telra defaults to build/telra; without
# one only the other two are measured. Installs sunclock, x11-apps,
# x11-utils, xdotool and xvfb when missing (root or sudo).
set -euo pipefail

readonly kScreen="1920x1080x24"
readonly kStartTimeout=30  # seconds for a program to show its window

seconds=60
apart=0
ticker_off=0
switches=0
telra="$(dirname "$0")/../build/telra"
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --apart) apart=1; shift ;;
    --ticker-off) ticker_off=1; shift ;;
    --switches) switches=1; shift ;;
    --telra) telra="$2"; shift 2 ;;
    *) echo "usage: bench/idle.sh [--seconds N] [--apart] [--ticker-off] [--switches] [--telra PATH]" >&2; exit 2 ;;
  esac
done

install_missing() {
  local missing=()
  command -v sunclock >/dev/null || missing+=(sunclock)
  command -v xclock >/dev/null || missing+=(x11-apps)
  command -v xwininfo >/dev/null || missing+=(x11-utils)
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v xdotool >/dev/null || missing+=(xdotool)
  ((${#missing[@]})) || return 0
  local sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  echo "idle: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
}
install_missing

work="$(mktemp -d)"
started_pids=()
xvfb_pid=""
cleanup() {
  for pid in "${started_pids[@]}" $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

now_ms() { date +%s%3N; }
ticks_per_second="$(getconf CLK_TCK)"

# utime + stime of a process, in clock ticks; the name in field 2 may hold
# blanks, so the count starts after its closing parenthesis.
cpu_ticks() {
  local stat
  stat="$(cat "/proc/$1/stat")"
  stat="${stat##*) }"
  read -r -a fields <<<"$stat"
  echo $((fields[11] + fields[12]))
}

peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# shellcheck source=tests/smoke/xvfb.sh
source "$(dirname "$0")/../tests/smoke/xvfb.sh"
start_x() {
  if ! start_xvfb "$kScreen" "$work"; then
    echo "idle: Xvfb did not start" >&2
    cat "$work/xvfb.err" >&2
    exit 1
  fi
}

stop_x() {
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
}

# A viewable top-level window whose name begins with $1.
window_shown() {
  local id
  for id in $(xwininfo -root -tree | grep -F "\"$1" | awk '{print $1}'); do
    xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}

names=()
pids=()
first_frames=()

# The clock's ticker off through its system menu, typed into its window.
switch_ticker_off() {
  local id
  id="$(xdotool search --name "^Kestrane Telra Clock" | head -n 1)"
  [ -n "$id" ] || { echo "idle: no clock window to switch the ticker off in" >&2; return 1; }
  xdotool windowfocus --sync "$id"
  xdotool key --clearmodifiers alt+space
  sleep 0.5
  xdotool key t
  sleep 0.5
}

# launch NAME WINDOW-NAME COMMAND...: starts it, waits for its first frame.
launch() {
  local name="$1" window="$2"
  shift 2
  local launched frame=""
  launched="$(now_ms)"
  TELRA_REPORT_FIRST_FRAME=1 "$@" >/dev/null 2>"$work/$name.err" &
  local pid=$!
  started_pids+=("$pid")
  for _ in $(seq $((kStartTimeout * 100))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "idle: $name ended at start:" >&2
      cat "$work/$name.err" >&2
      return 1
    fi
    if [ "$name" = telra ]; then
      frame="$(sed -n 's/^telra: first frame \([0-9]*\)$/\1/p' "$work/$name.err" | head -n 1)"
    elif window_shown "$window"; then
      frame="$(now_ms)"
    fi
    [ -n "$frame" ] && break
    sleep 0.01
  done
  [ -n "$frame" ] || { echo "idle: $name showed nothing within ${kStartTimeout}s" >&2; return 1; }
  names+=("$name")
  pids+=("$pid")
  first_frames+=($((frame - launched)))
}

# measure: lets the programs launched run $seconds, then prints their lines.
measure() {
  local i start_ticks=() server_start server_end
  for i in "${!pids[@]}"; do start_ticks+=("$(cpu_ticks "${pids[$i]}")"); done
  server_start="$(cpu_ticks "$xvfb_pid")"
  sleep "$seconds"
  server_end="$(cpu_ticks "$xvfb_pid")"
  for i in "${!pids[@]}"; do
    local used
    used=$(($(cpu_ticks "${pids[$i]}") - start_ticks[i]))
    printf '%-10s %14s %12s %10s\n' "${names[$i]}" "${first_frames[$i]}" \
      "$(awk -v t="$used" -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.5f", t / hz / s }')" \
      "$(awk -v k="$(peak_kib "${pids[$i]}")" 'BEGIN { printf "%.1f", k / 1024 }')"
  done
  printf '%-10s %14s %12s %10s\n' "(X server)" "" \
    "$(awk -v t=$((server_end - server_start)) -v hz="$ticks_per_second" -v s="$seconds" \
      'BEGIN { printf "%.5f", t / hz / s }')" \
    "$(awk -v k="$(peak_kib "$xvfb_pid")" 'BEGIN { printf "%.1f", k / 1024 }')"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  names=()
  pids=()
  first_frames=()
}

echo "idle: ${seconds}s at ${kScreen%x*}, $([ "$apart" -eq 1 ] && echo "each alone" || echo "side by side"), ticker $([ "$ticker_off" -eq 1 ] && echo off || echo on)"
printf '%-10s %14s %12s %10s\n' program "first frame ms" "CPU s/s" "peak MiB"

subjects=(telra sunclock xclock)
run_subject() {
  case "$1" in
    telra)
      if [ ! -x "$telra" ]; then
        echo "idle: no clock program at $telra (build it, or give --telra); measuring the others" >&2
        return 0
      fi
      mkdir -p "$work/root/WINDOWS"
      if ((switches)); then
        printf '[TelraClock]\r\nRealTime=1\r\nNightShade=1\r\n' >"$work/root/WINDOWS/TELRA.INI"
      fi
      launch telra "Kestrane Telra Clock" "$telra" --root "$work/root" --show maximized
      if ((ticker_off)); then switch_ticker_off; fi
      ;;
    sunclock) launch sunclock "sunclock" sunclock -map -mapgeom 1920x1080+0+0 ;;
    xclock) launch xclock "xclock" xclock -digital -update 1 ;;
  esac
}

if [ "$apart" -eq 1 ]; then
  for subject in "${subjects[@]}"; do
    start_x
    run_subject "$subject" || true
    ((${#pids[@]})) && measure
    stop_x
  done
else
  start_x
  for subject in "${subjects[@]}"; do run_subject "$subject" || true; done
  measure
  stop_x
fi

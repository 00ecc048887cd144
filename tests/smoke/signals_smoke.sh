#!/usr/bin/env bash
# Smoke test of the session's end in the real window: starts a private Xvfb
# and runs the program (first argument) on a screen of its own three times.
# Under nohup a hang-up leaves it running and SIGTERM still ends it with 0,
# the settings written. With a read-only TELRA.INI, SIGTERM ends it at once
# with 0, the file as it was and the reason on standard error, with no box
# to wait on; the user's close shows the box "Cannot save the settings in
# TELRA.INI." once the main window has gone, and Enter ends the program.
#
#   signals_smoke.sh PROGRAM
#
# Exit 0 when it passed, 1 when it failed, 77 when a tool it needs is missing.
set -euo pipefail

readonly kTimeout=20    # seconds for each thing awaited
readonly kHangUpGrace=2  # seconds a hang-up is given to end the program it must not end
readonly kOldSettings=$'[TelraClock]\r\nLocalZone= -5\r\n'

if (($# != 1)); then
  echo "usage: signals_smoke.sh PROGRAM" >&2
  exit 2
fi
program="$(realpath "$1")"
# shellcheck source=tests/smoke/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
require_tools signals_smoke Xvfb xwininfo nohup

work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() { end_smoke_run "$work" "" "$program_pid"; }
trap cleanup EXIT

fail() {
  echo "signals_smoke: FAIL: $*" >&2
  for file in "$work"/*.out "$work"/*.err; do
    [ -s "$file" ] && { echo "--- $(basename "$file"):" >&2; cat "$file" >&2; }
  done
  exit 1
}
step() { echo "signals_smoke: $*"; }

start_xvfb 1024x768x24 "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"

# start NAME [nohup]: runs the program on root $work/NAME with a script that
# reports once its window is up, and waits for that report.
start() {
  local name="$1"
  printf 'wait 500\nprint windows\n' >"$work/$name.script"
  mkdir -p "$work/$name"
  ${2:+nohup} "$program" --root "$work/$name" --screen 640x480 --scale 1 \
    --script "$work/$name.script" >"$work/$name.out" 2>"$work/$name.err" &
  program_pid=$!
  for _ in $(seq $((kTimeout * 10))); do
    grep -q '^[.]$' "$work/$name.out" 2>/dev/null && return 0
    kill -0 "$program_pid" 2>/dev/null || fail "$name: the program ended before its window showed"
    sleep 0.1
  done
  fail "$name: the window did not show within ${kTimeout}s"
}

# sigterm NAME: SIGTERM ends the program within the timeout with 0.
sigterm() {
  kill -TERM "$program_pid"
  await_clean_exit "$program_pid" "$kTimeout" || fail "$1: after SIGTERM $exit_problem"
  program_pid=""
}

start nohup nohup
kill -HUP "$program_pid"
sleep "$kHangUpGrace"
kill -0 "$program_pid" 2>/dev/null || fail "nohup: a hang-up ended the program"
sigterm nohup
[ -s "$work/nohup/WINDOWS/TELRA.INI" ] || fail "nohup: TELRA.INI was not written"
step "under nohup a hang-up leaves it running; SIGTERM ends it with TELRA.INI written"

mkdir -p "$work/readonly/WINDOWS"
printf '%s' "$kOldSettings" >"$work/readonly/WINDOWS/TELRA.INI"
chmod 0444 "$work/readonly/WINDOWS/TELRA.INI"
start readonly
sigterm readonly
printf '%s' "$kOldSettings" >"$work/old.ini"
cmp -s "$work/old.ini" "$work/readonly/WINDOWS/TELRA.INI" ||
  fail "readonly: the read-only TELRA.INI changed"
grep -qF "telra: cannot write $work/readonly/WINDOWS/TELRA.INI: the file is read-only" \
  "$work/readonly.err" || fail "readonly: standard error does not tell why the settings were lost"
step "with a read-only TELRA.INI SIGTERM ends it at once, the reason on standard error"

mkdir -p "$work/closed/WINDOWS"
printf '%s' "$kOldSettings" >"$work/closed/WINDOWS/TELRA.INI"
chmod 0444 "$work/closed/WINDOWS/TELRA.INI"
printf 'wait 500\nclose @main\nwait 500\nprint windows\nprint controls @active\nkey Enter\n' \
  >"$work/closed.script"
status=0
timeout "$kTimeout" "$program" --root "$work/closed" --screen 640x480 --scale 1 \
  --script "$work/closed.script" >"$work/closed.out" 2>"$work/closed.err" || status=$?
((status == 0)) || fail "closed: exit code $status"
[ "$(head -n 1 "$work/closed.out")" = '"Kestrane Telra Clock " 172 184 295 112 287 84 visible active' ] ||
  fail "closed: the box is not the one window left"
grep -qF '"Cannot save the settings in TELRA.INI."' "$work/closed.out" ||
  fail "closed: the box does not say the settings could not be saved"
step "the user's close shows the box once the main window has gone; Enter ends it with 0"
echo "signals_smoke: passed"

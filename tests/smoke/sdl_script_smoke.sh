#!/usr/bin/env bash
# The automation script in the real window: starts a private Xvfb and runs
# the program (first argument) in it with a script that reads the windows,
# switches the ticker off through the system menu and closes the main
# window; checks the script's output, the exit code and that the settings
# file was written.
#
#   sdl_script_smoke.sh PROGRAM
#
# Exit 0 when it passed, 1 when it failed, 77 when Xvfb or xwininfo is missing.
set -euo pipefail

readonly kTimeout=60  # seconds for the whole run

if (($# != 1)); then
  echo "usage: sdl_script_smoke.sh PROGRAM" >&2
  exit 2
fi
program="$(realpath "$1")"
# shellcheck source=tests/smoke/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
require_tools sdl_script_smoke Xvfb xwininfo

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "sdl_script_smoke: FAIL: $*" >&2
  echo "--- output:" >&2
  cat "$work/out" >&2 || true
  echo "--- standard error:" >&2
  cat "$work/err" >&2 || true
  exit 1
}

start_xvfb 1024x768x24 "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"

cat >"$work/script" <<'SCRIPT'
wait 500
print windows
menu 220
wait 200
print menu @main
close @main
SCRIPT
mkdir -p "$work/root"
status=0
timeout "$kTimeout" "$program" --root "$work/root" --screen 640x480 --scale 1 \
  --script "$work/script" >"$work/out" 2>"$work/err" || status=$?

((status == 0)) || fail "exit code $status"
grep -q '^"Kestrane Telra Clock.*" .* visible active$' "$work/out" ||
  fail "print windows does not show the main window visible and active"
grep -q '^220 "&Ticker"$' "$work/out" || fail "the Ticker item kept its check mark"
[ -s "$work/root/WINDOWS/TELRA.INI" ] || fail "TELRA.INI was not written"
echo "sdl_script_smoke: passed"

#!/usr/bin/env bash
# Runs a command on a private Xvfb of its own (no window manager), for the
# tests that need a real X server but nothing of a desktop.
#
#   under_xvfb.sh COMMAND [ARGUMENTS...]
#
# Exits with the command's status, 77 when Xvfb is not installed.
set -euo pipefail
if (($# == 0)); then
  echo "usage: under_xvfb.sh COMMAND [ARGUMENTS...]" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=tests/smoke/xvfb.sh
source "$here/xvfb.sh"
require_tools under_xvfb Xvfb xwininfo
work="$(mktemp -d)"
xvfb_pid=""
trap 'end_smoke_run "$work" ""' EXIT
start_xvfb 1280x1024x24 "$work" || { echo "under_xvfb: Xvfb did not start" >&2; exit 1; }
status=0
"$@" || status=$?
exit "$status"

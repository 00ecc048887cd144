#!/usr/bin/env bash
# Without a display (DISPLAY and WAYLAND_DISPLAY unset, as over ssh or on a
# text console), and with SDL told to use one of its drivers that show
# nothing, the program (first argument) says so and ends with 1 at once,
# instead of running unseen.
#
#   no_display_smoke.sh PROGRAM
set -euo pipefail

readonly kMessage="telra: no display: set DISPLAY, or run with --headless"
readonly kTimeout=20  # seconds: running on unseen counts as failing

if (($# != 1)); then
  echo "usage: no_display_smoke.sh PROGRAM" >&2
  exit 2
fi
program="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The video driver asked of SDL ("-": none, SDL's own choice).
for driver in - offscreen dummy; do
  environment=(-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
  name="SDL's own choice"
  if [ "$driver" != - ]; then
    environment+=("SDL_VIDEODRIVER=$driver")
    name="$driver"
  fi
  rm -rf "$work/root"
  status=0
  env "${environment[@]}" timeout "$kTimeout" "$program" --root "$work/root" >/dev/null \
    2>"$work/err" || status=$?
  if ((status != 1)); then
    echo "no_display_smoke: FAIL: $name: exit code $status, not 1" >&2
    cat "$work/err" >&2
    exit 1
  fi
  if ! grep -q -x -F "$kMessage" "$work/err"; then
    echo "no_display_smoke: FAIL: $name: no \"$kMessage\" on standard error:" >&2
    cat "$work/err" >&2
    exit 1
  fi
  if [ -e "$work/root/WINDOWS/TELRA.INI" ]; then
    echo "no_display_smoke: FAIL: $name: the program ran and wrote TELRA.INI" >&2
    exit 1
  fi
  echo "no_display_smoke: $name: refused with exit code 1"
done
echo "no_display_smoke: passed"

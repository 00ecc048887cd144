#!/usr/bin/env bash
# Smoke test of the first start on a user's computer: starts a private Xvfb
# with openbox and its taskbar as a new user has them (desktop.sh) and runs
# the program (first argument) in its real window on an empty root, as
# a user in Tokyo with a German desktop (TZ=Asia/Tokyo, LANG=de_DE.UTF-8,
# the locale compiled by localedef into the test's own directory). A script
# prints the files the first start wrote and the windows, then closes the
# clock. Checks that TELRA.INI holds the computer's zone (LocalZone= -9)
# before the program wrote anything, that WIN.INI's [intl] gives 24-hour
# times (s1159 and s2359 empty) and German dates, and that the caption, in
# the program and on the desktop's window, reads Tokyo's time of day in
# 24-hour form.
#
#   first_start_smoke.sh [--keep DIR] PROGRAM
#
# --keep: copy the program's output, its standard error and its root there.
# Exit 0 when it passed, 1 when it failed, 77 when a tool or the locale
# sources it needs are missing.
set -euo pipefail

readonly kTitle="Kestrane Telra Clock"
readonly kTimeout=20  # seconds for each thing awaited
readonly kLocaleSources=/usr/share/i18n/locales

keep=""
if [ "${1:-}" = "--keep" ]; then
  keep="$2"
  shift 2
fi
readonly kUsage="usage: first_start_smoke.sh [--keep DIR] PROGRAM"
if (($# != 1)); then
  echo "$kUsage" >&2
  exit 2
fi
program="$(realpath "$1")"
here="$(cd "$(dirname "$0")" && pwd)"

# shellcheck source=tests/smoke/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/smoke/desktop.sh
source "$here/desktop.sh"
require_desktop first_start_smoke openbox "$kUsage" localedef
if [ ! -f "$kLocaleSources/de_DE" ]; then
  echo "first_start_smoke: no locale sources in $kLocaleSources (Debian's locales package," \
    "which scripts/install-deps.sh installs); skipped" >&2
  exit 77
fi

work="$(mktemp -d)"
xvfb_pid=""
desktop_pids=()
program_pid=""
cleanup() { end_smoke_run "$work" "$keep" "$program_pid" "${desktop_pids[@]}"; }
trap cleanup EXIT

fail() {
  echo "first_start_smoke: FAIL: $*" >&2
  for part in out err; do
    if [ -s "$work/program.$part" ]; then
      echo "--- program's standard $part:" >&2
      cat "$work/program.$part" >&2
    fi
  done
  exit 1
}

mkdir -p "$work/locales"
localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" >"$work/localedef.out" 2>&1 ||
  [ -f "$work/locales/de_DE.UTF-8/LC_TIME" ] ||
  fail "localedef could not make de_DE.UTF-8: $(cat "$work/localedef.out")"

start_desktop openbox 1024x768x24 1 "$work" 2>"$work/desktop.err" ||
  fail "no desktop: $(cat "$work/desktop.err")"

# TELRA.INI is printed before anything of the program could write it: only
# the first start's own file can be there.
cat >"$work/script" <<'SCRIPT'
wait 1500
print file TELRA.INI
print file WIN.INI
print windows
wait 3000
close @main
SCRIPT
mkdir -p "$work/root"
tokyo_hour_before="$(TZ=Asia/Tokyo date +%-H)"
env -u LC_ALL -u LC_TIME TZ=Asia/Tokyo LANG=de_DE.UTF-8 LOCPATH="$work/locales" \
  "$program" --root "$work/root" --scale 1 --script "$work/script" \
  >"$work/program.out" 2>"$work/program.err" &
program_pid=$!

# The desktop's own view of the caption, while the script waits.
main=""
await eval 'main="$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$kTitle - " \
  2>/dev/null | head -n 1)"; [ -n "$main" ]' || fail "no window titled \"$kTitle - ...\" showed"
desktop_title="$(xdotool getwindowname "$main")"

await_clean_exit "$program_pid" "$kTimeout" || fail "the program: $exit_problem"
program_pid=""
tokyo_hour_after="$(TZ=Asia/Tokyo date +%-H)"

# The output: TELRA.INI's lines, ".", WIN.INI's lines, ".", the windows, ".".
print_of() { awk -v n="$1" '$0 == "." {i++; next} i == n' "$work/program.out"; }
telra_ini="$(print_of 0)"
win_ini="$(print_of 1)"
windows="$(print_of 2)"

grep -qx 'LocalZone= -9' <<<"$telra_ini" ||
  fail "the first TELRA.INI does not hold Tokyo's LocalZone= -9: $telra_ini"
intl="$(awk '/^\[/ {in_intl = ($0 == "[intl]"); next} in_intl' <<<"$win_ini")"
for entry in 's1159=' 's2359=' 'sDate=.' 'sTime=:' 'iTime=1'; do
  grep -qx "$entry" <<<"$intl" || fail "WIN.INI's [intl] lacks $entry: $win_ini"
done

# "Kestrane Telra Clock - Friday, 3.5.93 14:07:09  ": the date with dots, the
# hour 0 to 23 with blanks where the AM or PM would be, and Tokyo's hour of
# the day.
readonly kCaption="^$kTitle - [A-Za-z]+, [0-9]{1,2}\.[0-9]{1,2}\.[0-9]{2} ([ 0-9][0-9]):[0-9]{2}:[0-9]{2} *$"
check_caption() {
  local where="$1" caption="$2" hour
  [[ "$caption" =~ $kCaption ]] || fail "the caption $where is not a German 24-hour one: \"$caption\""
  hour=$((10#${BASH_REMATCH[1]// /}))
  ((hour == tokyo_hour_before || hour == tokyo_hour_after)) ||
    fail "the caption $where shows hour $hour, Tokyo's is $tokyo_hour_before: \"$caption\""
}
program_caption="$(sed -n 's/^"\(Kestrane Telra Clock - [^"]*\)" .*/\1/p' <<<"$windows" | head -n 1)"
check_caption "in the program" "$program_caption"
check_caption "on the desktop" "$desktop_title"

grep -q '^LocalZone= -9' "$work/root/WINDOWS/TELRA.INI" ||
  fail "closing the clock did not keep LocalZone= -9: $(cat "$work/root/WINDOWS/TELRA.INI")"
echo "first_start_smoke: passed (\"$program_caption\")"

#!/usr/bin/env bash
# Soak of the seamless windows beside another program, run by hand (not by
# CI): under one window manager in its Debian default configuration
# (tests/smoke/desktop.sh), for MINUTES minutes, xdotool opens and closes
# the City List, the zone and city reports, the About box, the setup
# dialog, the font chooser and the Task List, over and over, and after
# each of them gives an xterm beside the clock the focus and types a word
# into it. At the end it checks, and reports in figures:
#   - the active window changed no more often than those actions explain
#     (each is allowed a few changes; a fight over the focus makes
#     thousands),
#   - every word typed into the xterm arrived there, in order,
#   - the CPU time of the clock, the window manager and the X server over
#     the run, each under 5 % of one core.
#
#   seamless_soak.sh [--minutes N] [--wm MANAGER] [--keep DIR] PROGRAM
#
# MANAGER: openbox (the default), xfwm4, icewm or metacity. Exit 0 when it
# passed, 1 when it failed, 77 when a tool it needs is missing.
set -euo pipefail

readonly kTitle="Kestrane Telra Clock"
readonly kXScreen="1600x900x24"
readonly kTimeout=20             # seconds for each thing awaited
# Changes of the active window that one action explains: the clock to its
# dialog and back, the xterm, the clock again, and the manager's None
# between programs; the City List and its report add a few.
readonly kChangesPerAction=10
readonly kMostCpuPercent=5

readonly kUsage="usage: seamless_soak.sh [--minutes N] [--wm MANAGER] [--keep DIR] PROGRAM"
minutes=10
manager=openbox
keep=""
while (($# > 1)); do
  case "$1" in
    --minutes) minutes="$2"; shift 2 ;;
    --wm) manager="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    *) echo "$kUsage" >&2; exit 2 ;;
  esac
done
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
# shellcheck source=tests/smoke/program_windows.sh
source "$here/program_windows.sh"
require_desktop seamless_soak "$manager" "$kUsage" xterm xrandr

work="$(mktemp -d)"
xvfb_pid=""
desktop_pids=()
program_pid=""
xterm_pid=""
spy_pid=""
cleanup() {
  end_smoke_run "$work" "$keep" "$spy_pid" "$program_pid" "$xterm_pid" "${desktop_pids[@]}"
}
trap cleanup EXIT

fail() {
  echo "seamless_soak ($manager): FAIL: $*" >&2
  exit 1
}
say() { echo "seamless_soak ($manager): $*"; }

# Clock ticks of CPU (user and system) the process has used.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

open_city_list() {
  system_menu i
  await eval 'list="$(window_titled "City List")"' || fail "the City List did not show"
}
close_city_list() {
  wmctrl -i -c "$list"
  await eval '! window_titled "City List" >/dev/null' || fail "the City List stayed"
  # The clock's main window takes the activation back, as a user sees
  # before going on; under xfwm4 that may come just after the list goes.
  await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]' ||
    fail "the main window did not get the activation back from the City List"
}

# The actions, one a function; the main window stays at 300,300 100 x 100,
# clear of the City List at 0,0.
action_city_list() { open_city_list; sleep 0.5; close_city_list; }
action_zone_report() {
  xdotool mousemove 349 384 sleep 0.3 click --repeat 2 --delay 80 1
  answer "The Time is" Return
}
action_city_report() {
  open_city_list
  xdotool mousemove 349 384 sleep 0.6 click 1
  sleep 0.5
  xdotool mousemove 31 26 sleep 0.3 click 1
  answer "Jerusalem" Return
  close_city_list
}
action_about() { system_menu a; answer "About" Return; }
action_setup() { system_menu e; answer "$kTitle Setup" Escape; }
action_font() { system_menu f; answer "Font" Escape; }
action_task_list() { system_menu w; answer "Task List" Escape; }
readonly kActions="city_list zone_report city_report about setup font task_list"

start_desktop "$manager" "$kXScreen" 1 "$work" 2>"$work/desktop.err" ||
  fail "no desktop: $(cat "$work/desktop.err")"
mkdir -p "$work/root"
"$program" --root "$work/root" --scale 1 2>"$work/program.err" &
program_pid=$!
main=""
await eval 'main="$(window_titled "$kTitle")"' || fail "the clock showed no window"
wmctrl -i -r "$main" -e 0,300,300,-1,-1
await eval '[ "$(geometry_of "$main")" = "300 300 100 100" ]' || fail "the manager did not move the clock"
: >"$work/typed.txt"
xterm -geometry 60x12+900+300 -T telra-soak-xterm -e sh -c "cat >'$work/typed.txt'" &
xterm_pid=$!
terminal=""
await eval 'terminal="$(xdotool search --name "^telra-soak-xterm$" 2>/dev/null | head -n 1)"; [ -n "$terminal" ]' ||
  fail "the xterm did not show"
sleep 1

xprop -root -spy _NET_ACTIVE_WINDOW >"$work/active.log" 2>/dev/null &
spy_pid=$!
sleep 0.5
: >"$work/expected.txt"
# The processes measured, by name.
declare -A measured=([telra]="$program_pid" [manager]="$manager_pid" [xvfb]="$xvfb_pid")
declare -A cpu_before
for who in "${!measured[@]}"; do
  cpu_before[$who]="$(cpu_ticks "${measured[$who]}")"
done
started="$(date +%s)"
deadline=$((started + minutes * 60))
actions=0
while (($(date +%s) < deadline)); do
  for action in $kActions; do
    (($(date +%s) < deadline)) || break
    "action_$action"
    actions=$((actions + 1))
    # The xterm takes the focus by a click and the typing, as a user going
    # back to it.
    word="w${actions}x$action"
    xdotool mousemove 1000 360 sleep 0.2 click 1
    await eval '[ "$(xdotool getwindowfocus)" = "$terminal" ]' ||
      fail "the xterm did not get the focus after $action"
    xdotool type --delay 30 "$word"
    xdotool key Return
    echo "$word" >>"$work/expected.txt"
    sleep 1.5
    [ "$(xdotool getwindowfocus)" = "$terminal" ] || fail "the focus left the xterm after $action"
    # The clock gets the activation back, as the user clicks its caption.
    xdotool mousemove 350 308 sleep 0.2 click 1
    await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]' ||
      fail "a click on the clock's caption did not activate it after $action"
  done
done
elapsed=$(($(date +%s) - started))
ticks="$(getconf CLK_TCK)"
declare -A cpu_percent
for who in "${!measured[@]}"; do
  cpu_percent[$who]="$(awk -v a="$(cpu_ticks "${measured[$who]}")" -v b="${cpu_before[$who]}" \
    -v t="$ticks" -v s="$elapsed" 'BEGIN { printf "%.2f", (a - b) / t / s * 100 }')"
done
kill "$spy_pid" 2>/dev/null || true
spy_pid=""
sleep 0.5
# The first window named; the manager sets the property again at times
# with the same value.
changes=$(($(sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p' "$work/active.log" | uniq | wc -l) - 1))
# Each action, its typing and the click back.
explained=$((actions * kChangesPerAction))

say "$actions actions in ${elapsed}s; the active window changed $changes times ($explained explained)"
say "CPU over the run: telra ${cpu_percent[telra]} %, $manager ${cpu_percent[manager]} %, Xvfb ${cpu_percent[xvfb]} %"
((changes <= explained)) || fail "the active window changed $changes times, more than $explained"
kill "$xterm_pid" 2>/dev/null || true
wait "$xterm_pid" 2>/dev/null || true
xterm_pid=""
if ! diff -q "$work/expected.txt" "$work/typed.txt" >/dev/null; then
  diff "$work/expected.txt" "$work/typed.txt" | head -n 20 >&2
  fail "what reached the xterm is not what was typed"
fi
say "all $actions words typed into the xterm arrived"
for who in "${!measured[@]}"; do
  awk -v p="${cpu_percent[$who]}" -v m="$kMostCpuPercent" 'BEGIN { exit !(p < m) }' ||
    fail "$who used ${cpu_percent[$who]} % of a CPU, not under $kMostCpuPercent %"
done
kill "$program_pid"
await_clean_exit "$program_pid" "$kTimeout" || fail "the clock after SIGTERM: $exit_problem"
program_pid=""
say "passed"

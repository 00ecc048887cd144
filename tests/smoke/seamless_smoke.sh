#!/usr/bin/env bash
# Smoke test of the seamless windows under one of the common window
# managers in its Debian default configuration (tests/smoke/desktop.sh): a
# private Xvfb of 1600 x 900 with the manager and a taskbar, the program
# (last argument) at scale 1, checked from outside as a user would see it:
# what the manager takes of the program's keys, that each of the program's
# windows is a native window of the desktop: the main window's place and
# size, a caption drag, Always on Top, the City List, the system menu
# popup, a dialog, minimise and restore, a screenshot with another
# program's window beside and over the clock, the window manager's close, a
# window destroyed from outside, SIGHUP, the X server going away, and a
# --scale that leaves too small a screen; then the clock on a screen of two
# monitors.
#
#   seamless_smoke.sh [--keep DIR] [--wm MANAGER] PROGRAM
#
# MANAGER: openbox (the default), xfwm4, icewm or metacity.
# --keep: copy the screenshots, the program's standard error and its root there.
# Exit 0 when it passed, 1 when it failed, 77 when a tool it needs is missing.
set -euo pipefail

readonly kTitle="Kestrane Telra Clock"
readonly kXScreen="1600x900x24"
readonly kTimeout=20  # seconds for each thing awaited
readonly kOlive="#808000"  # the emulated desktop, never to be seen

readonly kUsage="usage: seamless_smoke.sh [--keep DIR] [--wm MANAGER] PROGRAM"
keep=""
manager=openbox
while (($# > 1)); do
  case "$1" in
    --keep) keep="$2"; shift 2 ;;
    --wm) manager="$2"; shift 2 ;;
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
manager_tools "$manager" >/dev/null || { echo "$kUsage" >&2; exit 2; }
# shellcheck disable=SC2046 # one word a tool
require_tools seamless_smoke Xvfb $(manager_tools "$manager") xdotool wmctrl xwininfo xprop \
  xclock xev xrandr convert import

work="$(mktemp -d)"
xvfb_pid=""
desktop_pids=()
program_pid=""
clock_pid=""
cleanup() { end_smoke_run "$work" "$keep" "$program_pid" "$clock_pid" "${desktop_pids[@]}"; }
trap cleanup EXIT

fail() {
  echo "seamless_smoke ($manager): FAIL: $*" >&2
  if [ -s "$work/program.err" ]; then
    echo "--- program's standard error:" >&2
    cat "$work/program.err" >&2
  fi
  exit 1
}
step() { echo "seamless_smoke ($manager): $*"; }

start_desktop "$manager" "$kXScreen" 1 "$work" 2>"$work/desktop.err" ||
  fail "no desktop: $(cat "$work/desktop.err")"
keys_taken="$(probe_taken_keys "$work")"
[ "$keys_taken" = "$(manager_takes "$manager")" ] ||
  fail "$manager takes \"$keys_taken\" of the program's keys, not \"$(manager_takes "$manager")\" as the rig knows"
step "$manager takes ${keys_taken:-none} of the program's keys"

# The program's viewable windows, one id a line.
program_windows() {
  xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null || true
}
window_titled() {
  local id
  for id in $(program_windows); do
    [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1"* ]] && { echo "$id"; return 0; }
  done
  return 1
}
# X Y W H of a window, its own pixels (no frame: the program draws its own).
geometry_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'; }

start_program() {
  rm -rf "$work/root"
  mkdir -p "$work/root"
  "$program" --root "$work/root" --scale 1 2>>"$work/program.err" &
  program_pid=$!
  main=""
  await eval 'main="$(window_titled "$kTitle")"' || fail "no window titled \"$kTitle\" showed"
  # Managed by the window manager once it has the focus.
  await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]' ||
    fail "the main window did not get the focus"
}

# Waits for the program to end; fails unless with 0 and TELRA.INI written.
expect_clean_end() {
  await_exit "$program_pid" "$kTimeout"
  [ -n "$exit_status" ] || fail "$1: the program did not end"
  program_pid=""
  ((exit_status == 0)) || fail "$1: exit code $exit_status"
  [ -s "$work/root/WINDOWS/TELRA.INI" ] || fail "$1: TELRA.INI was not written"
}

# A click on the control-menu box, never so soon after the last that the
# two make a double-click (which is Close).
click_control_box() {
  sleep 0.6
  read -r x y _ _ < <(geometry_of "$main")
  xdotool mousemove $((x + 8)) $((y + 8)) sleep 0.2 click 1
}

# Opens the main window's system menu with a click on its control-menu box
# and chooses the item with the mnemonic KEY.
system_menu() {
  click_control_box
  await eval 'popup="$(popup_menu)"' || fail "no popup menu showed"
  xdotool key "$1"
  await eval '! popup_menu >/dev/null' || fail "the popup menu stayed after choosing $1"
}
popup_menu() {
  local id
  for id in $(program_windows); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q POPUP_MENU && { echo "$id"; return 0; }
  done
  return 1
}

start_program
step "main window $main"

read -r x y w h < <(geometry_of "$main")
[ "$x $y $w $h" = "20 20 100 100" ] || fail "the main window is at $x,$y ${w}x$h, not 20,20 100x100"
for id in $(program_windows); do
  read -r _ _ w h < <(geometry_of "$id")
  [ "${w}x$h" != "1600x900" ] || fail "window $id of the program covers the screen"
done
step "at 20,20 100x100; no window of the screen's size"

# A hand's pace: each step leaves the program time to see the last, so a
# loaded machine (the sanitizer build, a busy CI) sees the same drag.
xdotool mousemove 60 25 sleep 0.3 mousedown 1 sleep 0.2 mousemove 80 40 sleep 0.1 \
  mousemove 100 60 sleep 0.1 mousemove 140 85 sleep 0.2 mouseup 1
await eval '[ "$(geometry_of "$main")" = "100 80 100 100" ]' ||
  fail "a caption drag by 80,60 left the window at $(geometry_of "$main")"
step "a caption drag moved it by the drag"

click_control_box
await eval 'popup="$(popup_menu)"' || fail "the control-menu box opened no popup menu"
read -r px py _ _ < <(geometry_of "$popup")
((px >= x && px <= x + 4 && py > y + 10 && py <= y + 24)) ||
  fail "the system menu is at $px,$py, not under the control-menu box of $x,$y"
xprop -id "$popup" _NET_WM_WINDOW_TYPE | grep -q POPUP_MENU || fail "the menu is no popup"
xdotool key Escape
await eval '! popup_menu >/dev/null' || fail "Escape left the system menu open"
step "the system menu is a native popup at the control-menu box"

system_menu l
await has_state "$main" _NET_WM_STATE_ABOVE || fail "Always on Top did not set _NET_WM_STATE_ABOVE"
system_menu l
await eval '! has_state "$main" _NET_WM_STATE_ABOVE' || fail "the second Always on Top kept it above"
step "Always on Top sets and clears the above state"

system_menu i
await eval 'list="$(window_titled "City List")"' || fail "the City List showed no window"
read -r x y w h < <(geometry_of "$list")
[ "$x $y $w $h" = "0 0 120 100" ] || fail "the City List is at $x,$y ${w}x$h, not 0,0 120x100"
transient="$(xprop -id "$list" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*' || true)"
((transient == main)) || fail "the City List is transient for \"$transient\", not the main window"
has_state "$list" _NET_WM_STATE_SKIP_TASKBAR || fail "the City List is on the taskbar"
wmctrl -i -c "$list"
await eval '! window_titled "City List" >/dev/null' || fail "the window manager's close left the City List"
step "the City List: 0,0 120x100, transient for the main window, closed by the window manager"

click_control_box
await popup_menu >/dev/null || fail "the control-menu box opened no popup menu"
xdotool mousemove 800 600 sleep 0.2 click 1
await eval '! popup_menu >/dev/null' || fail "a click outside the program's windows left the menu open"
click_control_box
await popup_menu >/dev/null || fail "the control-menu box opened no popup menu"
xclock -geometry 100x100+1200+600 >/dev/null 2>&1 &
clock_pid=$!
await eval 'other="$(xdotool search --onlyvisible --pid "$clock_pid" 2>/dev/null | head -n 1)"; [ -n "$other" ]' ||
  fail "xclock did not show"
xdotool windowfocus "$other"
await eval '! popup_menu >/dev/null' || fail "the menu stayed open when the program lost the focus"
sleep 1.5
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the program took the focus back from xclock"
kill "$clock_pid"
clock_pid=""
step "an outside click and the focus going to another program end the menu"

before="$(program_windows | wc -l)"
system_menu a
await eval '[ "$(program_windows | wc -l)" -gt "$before" ]' || fail "About showed no window"
about="$(window_titled About)" || fail "the new window is not titled About"
await eval '[ "$(xdotool getwindowfocus)" = "$about" ]' || fail "the About box did not get the focus"
# A click on the main window, which waits for the box: the window manager
# raises it, the program puts the box back on top and keeps the focus there.
read -r x y _ _ < <(geometry_of "$main")
xdotool mousemove $((x + 50)) $((y + 60)) sleep 0.2 click 1
sleep 1
stacking="$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | while read -r id; do
  echo $((id)); done | tr '\n' ' ')"
place_of() { echo "$stacking" | tr ' ' '\n' | grep -n -x "$1" | cut -d: -f1; }
main_place="$(place_of "$main")"
about_place="$(place_of "$about")"
[ -n "$main_place" ] && [ -n "$about_place" ] && ((about_place > main_place)) ||
  fail "the About box ($about) is not above the main window ($main) after a click on it (stacking, bottom first: $stacking)"
[ "$(xdotool getwindowfocus)" = "$about" ] || fail "a click on the waiting main window took the focus"
xdotool key Return
await eval '[ "$(program_windows | wc -l)" -eq "$before" ]' || fail "the About box left a window behind"
step "a dialog opened and closed leaves no window behind"

system_menu n
await eval '[ "$(wm_state "$main")" = Iconic ]' || fail "Minimize did not make the window iconic"
wmctrl -i -a "$main"
await eval '[ "$(wm_state "$main")" = Normal ]' || fail "the taskbar's restore did not bring it back"
await eval '[ "$(geometry_of "$main")" = "100 80 100 100" ]' ||
  fail "restored at $(geometry_of "$main"), not where it was"
step "minimise iconifies it, restore brings it back"

# Another program's window beside and over the clock, then moved away.
sleep 1
import -window root "$work/alone.png"
xclock -geometry 120x120+180+120 >/dev/null 2>&1 &
clock_pid=$!
await eval 'xclock_window="$(xdotool search --onlyvisible --pid "$clock_pid" 2>/dev/null | head -n 1)"; [ -n "$xclock_window" ]' ||
  fail "xclock did not show"
xdotool windowactivate --sync "$xclock_window" 2>/dev/null || true
sleep 1
import -window root "$work/beside.png"
olive="$(convert "$work/beside.png" -fill black +opaque "$kOlive" -fill white -opaque "$kOlive" \
  -format '%[fx:mean*w*h]' info:)"
[ "${olive%.*}" = 0 ] || fail "the emulated desktop shows: $olive olive pixels (beside.png)"
xdotool windowmove "$xclock_window" 900 500
sleep 1
import -window root "$work/after.png"
# The map part of the client area, below the ticker, as it was before xclock.
differ="$(convert "$work/alone.png" "$work/after.png" -crop 90x50+105+125 +repage \
  -compose difference -composite -threshold 0 -format '%[fx:mean]' info:)"
awk -v d="$differ" 'BEGIN { exit !(d < 0.05) }' ||
  fail "stale pixels once xclock moved away: $differ of the map differs (after.png)"
kill "$clock_pid" 2>/dev/null || true
clock_pid=""
step "beside xclock no olive desktop; nothing stale once it moved away"

wmctrl -i -c "$main"
expect_clean_end "the window manager's close"
step "the window manager's close ends it with 0 and TELRA.INI written"

start_program
xdotool windowclose "$main" 2>/dev/null || true
expect_clean_end "xdotool windowclose"
step "a main window destroyed from outside ends it with 0 and TELRA.INI written"

start_program
kill -HUP "$program_pid"
expect_clean_end "SIGHUP"
step "SIGHUP ends it with 0 and TELRA.INI written"

# The pointer moved onto the main window's corner with no button held: the
# window system hears the move, so its pointer is the corner's sizing arrow.
# Then keyboard Move puts the real pointer in the middle of the caption.
printf 'wait 5000\nprint cursor\nmenu 61456\nwait 500\nprint cursor\nkey Enter\n' \
  >"$work/hover.script"
rm -rf "$work/root"
mkdir -p "$work/root"
"$program" --root "$work/root" --scale 1 --script "$work/hover.script" >"$work/hover.out" \
  2>>"$work/program.err" &
program_pid=$!
await eval 'window_titled "$kTitle" >/dev/null' || fail "no main window for the hover check"
xdotool mousemove 70 70 sleep 0.3 mousemove 117 117 sleep 0.3 mousemove 118 118
await eval 'grep -q "^[.]$" "$work/hover.out"' || fail "the hover check's script printed nothing"
[ "$(head -n 1 "$work/hover.out")" = "sizenwse 118 118" ] ||
  fail "the pointer on the main window's corner is $(head -n 1 "$work/hover.out"), not sizenwse"
step "a move with no button held reaches the window system (the corner's arrow)"
await eval '[ "$(grep -c "^[.]$" "$work/hover.out")" = 2 ]' ||
  fail "the keyboard Move's check printed nothing"
[ "$(sed -n 3p "$work/hover.out")" = "size 70 34" ] ||
  fail "keyboard Move shows $(sed -n 3p "$work/hover.out"), not size 70 34"
location="$(xdotool getmouselocation)"
[[ "$location" == "x:70 y:34 "* ]] ||
  fail "keyboard Move left the real pointer at $location, not in the caption's middle (70, 34)"
kill "$program_pid"
expect_clean_end "the hover check"
step "keyboard Move puts the real pointer in the middle of the caption"

status=0
"$program" --root "$work/root" --scale 2 >/dev/null 2>"$work/scale.err" || status=$?
((status == 2)) || fail "--scale 2 on 1600x900 gave exit code $status, not 2"
grep -q "scales that fit: 1" "$work/scale.err" ||
  fail "--scale 2 was refused without naming the scales that fit: $(cat "$work/scale.err")"
step "--scale 2 is refused, naming scale 1"

start_program
kill "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null || true
xvfb_pid=""
expect_clean_end "the X server going away"
step "the X server going away ends it with 0 and TELRA.INI written"
end_desktop

# Two monitors side by side on one X screen, as RandR tells them.
start_desktop "$manager" "2560x720x24" 2 "$work" 2>"$work/desktop.err" ||
  fail "no desktop of two monitors: $(cat "$work/desktop.err")"
[ "$(xrandr --listmonitors | grep -c -E '^ *[0-9]+: (left|right) ')" = 2 ] ||
  fail "xrandr shows no two monitors: $(xrandr --listmonitors)"
start_program
read -r x y w h < <(geometry_of "$main")
[ "$x $y $w $h" = "20 20 100 100" ] ||
  fail "on two monitors the main window is at $x,$y ${w}x$h, not 20,20 100x100"
wmctrl -i -c "$main"
expect_clean_end "the window manager's close on two monitors"
step "on two monitors of 1280 x 720 it starts at 20,20 and closes cleanly"
echo "seamless_smoke ($manager): passed"

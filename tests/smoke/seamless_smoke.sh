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
# shellcheck source=tests/smoke/program_windows.sh
source "$here/program_windows.sh"
# shellcheck source=tests/smoke/geometry_checks.sh
source "$here/geometry_checks.sh"
require_desktop seamless_smoke "$manager" "$kUsage" xclock xev xrandr convert import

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

# _NET_WM_ICON as "W, H, ARGB, ..." in decimals.
net_wm_icon() { xprop -id "$1" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //'; }
has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }
wm_state() { xprop -id "$1" WM_STATE | sed -n 's/.*window state: *//p'; }

# Starts the program in a fresh root with ARGS, its output in program.out.
launch_program() {
  rm -rf "$work/root"
  mkdir -p "$work/root"
  "$program" --root "$work/root" --scale 1 "$@" >"$work/program.out" 2>>"$work/program.err" &
  program_pid=$!
}

start_program() {
  launch_program
  main=""
  await eval 'main="$(window_titled "$kTitle")"' || fail "no window titled \"$kTitle\" showed"
  # Managed by the window manager once it has the focus.
  await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]' ||
    fail "the main window did not get the focus"
}

# Waits for the program to end; fails unless with 0 and TELRA.INI written.
expect_clean_end() {
  await_clean_exit "$program_pid" "$kTimeout" || fail "$1: $exit_problem"
  program_pid=""
  [ -s "$work/root/WINDOWS/TELRA.INI" ] || fail "$1: TELRA.INI was not written"
}

# A click into the other program's window (of start_key_window, at 700,400)
# gives it the focus, as a user gives it.
click_other() {
  xdotool mousemove 800 520 sleep 0.2 click 1
  await eval '[ "$(xdotool getwindowfocus)" = "$other" ]' || fail "a click did not focus another program"
}

# The pixels of the active caption's colour in a window's top rows.
caption_navy() {
  local x y w _
  read -r x y w _ < <(geometry_of "$1")
  import -window root "$work/caption.png"
  convert "$work/caption.png" -crop "${w}x20+$x+$y" +repage -fill black +opaque "#000080" \
    -fill white -opaque "#000080" -format '%[fx:round(mean*w*h)]' info:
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

# The bottom-right corner dragged outward, as far as the pointer goes (the
# window grows under it), then back. The loop holds the pointer throughout:
# the window follows the drag, and once the button is up a move over the
# window sizes nothing.
xdotool mousemove 198 178 sleep 0.3 mousedown 1 sleep 0.2 mousemove 208 185 sleep 0.1 \
  mousemove 228 200 sleep 0.1 mousemove 258 218 sleep 0.3 mouseup 1
await eval '[ "$(geometry_of "$main")" = "100 80 160 140" ]' ||
  fail "a drag of the corner by 60,40 left the window at $(geometry_of "$main"), not 100,80 160x140"
xdotool mousemove 180 160 sleep 0.2 mousemove 150 130 sleep 0.5
[ "$(geometry_of "$main")" = "100 80 160 140" ] ||
  fail "a move over the window after the drag sized it to $(geometry_of "$main")"
xdotool mousemove 258 218 sleep 0.3 mousedown 1 sleep 0.2 mousemove 240 205 sleep 0.1 \
  mousemove 220 190 sleep 0.1 mousemove 198 178 sleep 0.3 mouseup 1
await eval '[ "$(geometry_of "$main")" = "100 80 100 100" ]' ||
  fail "a drag of the corner back by -60,-40 left the window at $(geometry_of "$main")"
step "a corner dragged out and back sizes it with the drag, and only while the button is held"

click_control_box
await eval 'popup="$(popup_menu)"' || fail "the control-menu box opened no popup menu"
read -r x y _ _ < <(geometry_of "$main")
read -r px py _ _ < <(geometry_of "$popup")
((px >= x && px <= x + 4 && py > y + 10 && py <= y + 24)) ||
  fail "the system menu is at $px,$py, not under the control-menu box of $x,$y"
xprop -id "$popup" _NET_WM_WINDOW_TYPE | grep -q POPUP_MENU || fail "the menu is no popup"
xdotool key Escape
await eval '! popup_menu >/dev/null' || fail "Escape left the system menu open"
step "the system menu is a native popup at the control-menu box"

# The keyboard's way to the system menu under this manager: Alt+Space where
# the manager leaves it to the program, else the menu mode (Alt alone),
# then Enter. Escape closes the menu, and leaves the menu mode.
keys="$(system_menu_keys "$manager")"
for key in $keys; do
  xdotool key "$key"
  sleep 0.3
done
await popup_menu >/dev/null || fail "$keys opened no system menu under $manager"
xdotool key Escape
await eval '! popup_menu >/dev/null' || fail "Escape left the system menu open"
xdotool key Escape
step "$keys opens the system menu under $manager"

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

# A click on another program's window ends an open menu and lets the
# focus go there: what is typed next reaches that program.
start_key_window telra-typing 700 400 "$work/typing.log" || fail "no window to type into"
typing_pid="$key_window_pid"
click_control_box
await popup_menu >/dev/null || fail "the control-menu box opened no popup menu"
xdotool mousemove 800 500 sleep 0.2 click 1
await eval '! popup_menu >/dev/null' || fail "a click on another program left the menu open"
await eval '[ "$(xdotool getwindowfocus)" = "$key_window" ]' ||
  fail "a click on another program that ended the menu left the focus with $(xdotool getwindowfocus)"
: >"$work/typing.log"
xdotool type --delay 50 abc
await eval '[ "$(typed_text "$work/typing.log")" = abc ]' ||
  fail "typing after the menu ended gave the other program \"$(typed_text "$work/typing.log")\", not abc"
kill "$typing_pid"
step "a click on another program ends the menu, and the focus and the typing go there"

before="$(program_windows | wc -l)"
system_menu a
await eval '[ "$(program_windows | wc -l)" -gt "$before" ]' || fail "About showed no window"
about="$(window_titled About)" || fail "the new window is not titled About"
await eval '[ "$(xdotool getwindowfocus)" = "$about" ]' || fail "the About box did not get the focus"
# A click on the main window, which waits for the box: the window manager
# raises it, the program puts the box back on top and leaves the focus
# where the manager put it (on the window or on its box, as the manager
# has it); the box gets the keys either way.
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
focused="$(xdotool getwindowfocus)"
[ "$focused" = "$main" ] || [ "$focused" = "$about" ] ||
  fail "a click on the waiting main window left the focus with $focused"
xdotool key Return
await eval '[ "$(program_windows | wc -l)" -eq "$before" ]' || fail "the About box left a window behind"
step "a dialog opened and closed leaves no window behind"

# The focus leaving for another program deactivates the program as
# Windows deactivates one (its captions grey); the manager giving one of
# its windows the focus, or a click on one, activates it again.
start_key_window telra-other 700 400 "$work/other.log" || fail "no other program's window"
other_pid="$key_window_pid"
other="$key_window"
xdotool mousemove 150 88 sleep 0.2 click 1
await eval '(($(caption_navy "$main") > 0))' || fail "a click on the caption left it inactive"
click_other
await eval '(($(caption_navy "$main") == 0))' ||
  fail "the main window's caption stayed active while another program had the focus"
wmctrl -i -a "$main"
await eval '(($(caption_navy "$main") > 0))' ||
  fail "the manager's focus on the main window did not activate it again"
system_menu i
await eval 'list="$(window_titled "City List")"' || fail "the City List showed no window"
await eval '(($(caption_navy "$list") > 0))' || fail "the City List did not show active"
click_other
await eval '(($(caption_navy "$list") == 0 && $(caption_navy "$main") == 0))' ||
  fail "a caption stayed active while another program had the focus"
xdotool mousemove 60 8 sleep 0.2 click 1
await eval '(($(caption_navy "$list") > 0 && $(caption_navy "$main") == 0))' ||
  fail "a click on the City List's caption did not activate it alone"
kill "$other_pid"
wmctrl -i -c "$list"
await eval '! window_titled "City List" >/dev/null' || fail "the window manager's close left the City List"
step "the program is deactivated while another has the focus, and activated again by a click or the manager"

# The Task List's native window destroyed from outside, again and again
# (whether the program is still busy with it when it goes is a matter of
# timing): each time it is the list's Cancel, and the program goes on.
readonly kTaskListTries=20
for try in $(seq "$kTaskListTries"); do
  system_menu w
  await eval 'tasks="$(window_titled "Task List")"' || fail "try $try: Switch To... showed no Task List"
  xdotool windowclose "$tasks" 2>/dev/null || true
  await eval '! window_titled "Task List" >/dev/null' || fail "try $try: the Task List stayed"
  await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$main" ]' ||
    fail "try $try: the main window did not get the activation back from the closed Task List"
done
step "a Task List destroyed from outside $kTaskListTries times is each time its Cancel"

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

check_manager_sizing
check_maximised_in_work_area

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

# A zone's report from a double-click on the map and a city's report from
# the City List, each closed with Enter: the activation settles at once,
# the City List takes clicks again, and the focus then given to another
# program stays there with what is typed. A fresh start, as a user meets it.
start_program
# Clear of the City List, as a user would have it.
wmctrl -i -r "$main" -e 0,300,300,-1,-1
await eval '[ "$(geometry_of "$main")" = "300 300 100 100" ]' || fail "the manager did not move the clock"
system_menu i
await eval 'list="$(window_titled "City List")"' || fail "the City List showed no window"
xdotool mousemove 349 384 sleep 0.2 click --repeat 2 --delay 80 1
answer "The Time is" Return
xdotool mousemove 349 384 sleep 0.6 click 1
sleep 0.5
xdotool mousemove 31 26 sleep 0.2 click 1
answer "Jerusalem" Return
timeout 2 xprop -root -spy _NET_ACTIVE_WINDOW >"$work/active.log" 2>/dev/null || true
changes="$(wc -l <"$work/active.log")"
((changes <= 2)) || fail "the active window changed $changes times in the 2 s after the city's report closed"
xdotool mousemove 31 41 sleep 0.6 click 1
answer "Johannesburg" Return
start_key_window telra-other 700 400 "$work/other.log" || fail "no other program's window"
other_pid="$key_window_pid"
other="$key_window"
click_other
sleep 1
[ "$(xdotool getwindowfocus)" = "$other" ] || fail "the program took the focus back from another program"
: >"$work/other.log"
xdotool type --delay 50 xyz
await eval '[ "$(typed_text "$work/other.log")" = xyz ]' ||
  fail "another program was given \"$(typed_text "$work/other.log")\" of xyz typed"
wmctrl -i -c "$list"
await eval '! window_titled "City List" >/dev/null' || fail "the window manager's close left the City List"
kill "$other_pid"
kill "$program_pid"
expect_clean_end "SIGTERM after the reports"
step "two reports closed: the activation settles, the City List is enabled, another program keeps the focus"

# The pointer moved onto the main window's corner with no button held: the
# window system hears the move, so its pointer is the corner's sizing arrow.
# Then keyboard Move puts the real pointer in the middle of the caption.
printf 'wait 5000\nprint cursor\nmenu 61456\nwait 500\nprint cursor\nkey Enter\n' \
  >"$work/hover.script"
launch_program --script "$work/hover.script"
await eval 'window_titled "$kTitle" >/dev/null' || fail "no main window for the hover check"
xdotool mousemove 70 70 sleep 0.3 mousemove 117 117 sleep 0.3 mousemove 118 118
await eval 'grep -q "^[.]$" "$work/program.out"' || fail "the hover check's script printed nothing"
[ "$(head -n 1 "$work/program.out")" = "sizenwse 118 118" ] ||
  fail "the pointer on the main window's corner is $(head -n 1 "$work/program.out"), not sizenwse"
step "a move with no button held reaches the window system (the corner's arrow)"
await eval '[ "$(grep -c "^[.]$" "$work/program.out")" = 2 ]' ||
  fail "the keyboard Move's check printed nothing"
[ "$(sed -n 3p "$work/program.out")" = "size 70 34" ] ||
  fail "keyboard Move shows $(sed -n 3p "$work/program.out"), not size 70 34"
location="$(xdotool getmouselocation)"
[[ "$location" == "x:70 y:34 "* ]] ||
  fail "keyboard Move left the real pointer at $location, not in the caption's middle (70, 34)"
kill "$program_pid"
expect_clean_end "the hover check"
step "keyboard Move puts the real pointer in the middle of the caption"

# Minimised, the native window's icon (what the taskbar shows) is the
# emulated icon as the window system paints it, the map's miniature; the
# script's snapshot of the emulated screen says what that is. Restored, it
# is the program's icon again.
printf 'wait 6000\nprint windows\nsnapshot %s\n' "$work/emulated.png" >"$work/icon.script"
launch_program --script "$work/icon.script"
await eval 'main="$(window_titled "$kTitle")"' || fail "no main window for the icon check"
sleep 0.5
program_icon="$(net_wm_icon "$main")"
[[ "$program_icon" == "32, 32, "* ]] || fail "the main window's icon is \"${program_icon:0:40}\", not 32 x 32"
xdotool windowminimize "$main"
await eval '[ "$(wm_state "$main")" = Iconic ]' || fail "the manager's minimise did not make it iconic"
await eval '[ -s "$work/emulated.png" ]' || fail "the icon check's script took no snapshot"
read -r ix iy _ < <(sed -n 's/^"Kestrane Telra Clock[^"]*" \([-0-9]*\) \([-0-9]*\) 32 32 .*iconic.*/\1 \2/p' \
  "$work/program.out")
[ -n "$ix" ] || fail "the script shows no minimised main window: $(cat "$work/program.out")"
painted="$(convert "$work/emulated.png" -crop "32x32+$ix+$iy" +repage -depth 8 rgb:- | od -An -v -tu1 |
  tr -s ' \n' ' ' | awk '{ for (i = 1; i <= NF; i += 3) printf "%s%.0f", (i > 1 ? ", " : ""),
    4278190080 + $i * 65536 + $(i + 1) * 256 + $(i + 2) }')"
await eval '[ "$(net_wm_icon "$main")" = "32, 32, $painted" ]' ||
  fail "the minimised window's icon is not the emulated icon at $ix,$iy as painted"
wmctrl -i -a "$main"
await eval '[ "$(wm_state "$main")" = Normal ]' || fail "the taskbar's restore did not bring it back"
await eval '[ "$(net_wm_icon "$main")" = "$program_icon" ]' ||
  fail "restored, the window's icon is not the program's"
kill "$program_pid"
expect_clean_end "the icon check"
step "minimised, the taskbar shows the emulated icon as painted; restored, the program's icon"

status=0
"$program" --root "$work/root" --scale 2 >/dev/null 2>"$work/scale.err" || status=$?
((status == 2)) || fail "--scale 2 on 1600x900 gave exit code $status, not 2"
grep -q "scales that fit: 1" "$work/scale.err" ||
  fail "--scale 2 was refused without naming the scales that fit: $(cat "$work/scale.err")"
step "--scale 2 is refused, naming scale 1"

# A window manager that maps nothing (stopped here): the program waits for
# no map, and a signal still ends it with its settings written.
kill -STOP "$manager_pid"
launch_program
await eval 'xdotool search --pid "$program_pid" --name "^$kTitle" >/dev/null 2>&1' ||
  fail "the program made no main window while the manager was stopped"
sleep 1
kill -TERM "$program_pid"
expect_clean_end "SIGTERM while the manager maps nothing"
kill -CONT "$manager_pid"
step "with a manager that maps nothing, SIGTERM ends it with 0 and TELRA.INI written"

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
[ "$(xrandr --listmonitors | head -n 1)" = "Monitors: 2" ] &&
  [ "$(xrandr --listmonitors | grep -c -E '^ *[0-9]+: (left|right) ')" = 2 ] ||
  fail "xrandr shows no two monitors: $(xrandr --listmonitors)"
start_program
read -r x y w h < <(geometry_of "$main")
[ "$x $y $w $h" = "20 20 100 100" ] ||
  fail "on two monitors the main window is at $x,$y ${w}x$h, not 20,20 100x100"
check_two_monitors
wmctrl -i -c "$main"
expect_clean_end "the window manager's close on two monitors"
step "on two monitors of 1280 x 720 it starts at 20,20 and closes cleanly"
echo "seamless_smoke ($manager): passed"

# shellcheck shell=bash
# Sourced by seamless_smoke.sh, not run: its checks of the clock's size and
# place as the window manager and the monitors see them. They use the
# smoke test's own helpers and state (main, manager, work, await, fail,
# step, geometry_of, window_titled, system_menu, kOlive, kTimeout).
#
# check_manager_sizing: the main window is sizable and maximisable for the
# manager (its maximise, restore, move and size, its keyboard maximise and
# snapping where it has them), a dialog is not.
# check_maximised_in_work_area: the clock's own Maximize gives the manager
# a window of just the work area, the frame left off the screen.
# check_two_monitors: maximise fills the monitor that holds the window,
# boxes centre on their owner's monitor or the pointer's, and a window left
# on an unplugged monitor comes back onto the remaining one.

# The keys that maximise the focused window, and that snap it to the left
# half of the work area, in each manager's defaults (none in openbox's).
manager_maximize_key() {
  case "$1" in
    xfwm4 | icewm | metacity) echo alt+F10 ;;
  esac
}
manager_snap_left_key() {
  case "$1" in
    metacity) echo super+Left ;;
  esac
}

# X Y W H of the work area of the current desktop; with a monitor's X Y W
# H, of its part of it.
work_area() {
  local ax ay aw ah
  IFS=', ' read -r ax ay aw ah < <(xprop -root _NET_WORKAREA | sed -n 's/.* = //p' | cut -d, -f1-4)
  if (($# == 4)); then
    local left=$((ax > $1 ? ax : $1)) top=$((ay > $2 ? ay : $2))
    local right=$((ax + aw < $1 + $3 ? ax + aw : $1 + $3))
    local bottom=$((ay + ah < $2 + $4 ? ay + ah : $2 + $4))
    echo "$left $top $((right - left)) $((bottom - top))"
  else
    echo "$ax $ay $aw $ah"
  fi
}

# The colour of one pixel of a screenshot, as RRGGBB.
pixel_of() { convert "$1" -crop "1x1+$2+$3" +repage -format '%[hex:p{0,0}]' info: | cut -c1-6; }

# expect_filled WHAT SHOT X Y W H: the emulated window fills the native one
# at X Y W H in SHOT: no pixel of the emulated desktop shows there.
expect_filled() {
  local olive
  olive="$(convert "$2" -crop "${5}x$6+$3+$4" +repage -fill black +opaque "$kOlive" \
    -fill white -opaque "$kOlive" -format '%[fx:mean*w*h]' info:)"
  [ "${olive%.*}" = 0 ] || fail "$1: the emulated window does not fill its native one ($olive olive pixels in $2)"
}

# expect_place WHAT X Y W H: the main window comes to that place and size,
# and the emulated window fills it.
expect_place() {
  local what="$1" shot
  shift
  local want="$*"
  await eval '[ "$(geometry_of "$main")" = "$want" ]' ||
    fail "$what left the main window at $(geometry_of "$main"), not at $want"
  sleep 0.5
  shot="$work/place-$(date +%s%N).png"
  import -window root "$shot"
  expect_filled "$what" "$shot" "$@"
}

check_manager_sizing() {
  local before actions hints key
  before="$(geometry_of "$main")"
  actions="$(xprop -id "$main" _NET_WM_ALLOWED_ACTIONS)"
  for key in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
    [[ "$actions" == *"_NET_WM_ACTION_$key"* ]] ||
      fail "$manager does not let the user ${key,,} the main window: $actions"
  done
  # shellcheck disable=SC2046 # four numbers
  wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
  expect_place "the manager's maximise" $(work_area)
  wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
  expect_place "the manager's restore" $before
  wmctrl -i -r "$main" -e 0,200,150,400,300
  expect_place "the manager's move and size" 200 150 400 300
  wmctrl -i -r "$main" -e 0,200,150,50,20
  expect_place "the manager's size below the least" 200 150 100 27
  step "the manager maximises, restores, moves and sizes the main window (no smaller than 100x27)"
  if key="$(manager_maximize_key "$manager")" && [ -n "$key" ]; then
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key "$key"
    # shellcheck disable=SC2046
    expect_place "$manager's $key" $(work_area)
    wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
    expect_place "the manager's restore after $key" 200 150 100 27
    step "$manager's $key maximises it"
  fi
  # shellcheck disable=SC2086 # four numbers
  set -- $before
  wmctrl -i -r "$main" -e "0,$1,$2,$3,$4"
  expect_place "the manager's move back" $before

  system_menu a
  local about
  await eval 'about="$(window_titled About)"' || fail "About showed no window"
  actions="$(xprop -id "$about" _NET_WM_ALLOWED_ACTIONS)"
  [[ "$actions" != *_NET_WM_ACTION_RESIZE* && "$actions" != *_NET_WM_ACTION_MAXIMIZE* ]] ||
    fail "$manager lets the user size or maximise the About box: $actions"
  hints="$(xprop -id "$about" WM_NORMAL_HINTS)"
  [ "$(sed -n 's/.*minimum size: //p' <<<"$hints")" = "$(sed -n 's/.*maximum size: //p' <<<"$hints")" ] ||
    fail "the About box's least and greatest sizes differ: $hints"
  xdotool key Return
  await eval '! window_titled About >/dev/null' || fail "Enter left the About box open"
  step "a dialog stays fixed"
  # Last, as a snapped window stays snapped for the manager's moves.
  if key="$(manager_snap_left_key "$manager")" && [ -n "$key" ]; then
    local ax ay aw ah
    read -r ax ay aw ah < <(work_area)
    xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
    xdotool key "$key"
    expect_place "$manager's $key" "$ax" "$ay" $((aw / 2)) "$ah"
    wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
    step "$manager's $key snaps it to the left half"
  fi
}

check_maximised_in_work_area() {
  local before shot
  before="$(geometry_of "$main")"
  system_menu x
  # shellcheck disable=SC2046
  expect_place "the clock's own Maximize" $(work_area)
  read -r ax ay aw ah < <(work_area)
  shot="$work/maximised-$manager.png"
  import -window root "$shot"
  # The top edge is the caption's (active: navy), not the frame's; the
  # right edge holds the restore button, not the frame.
  [ "$(pixel_of "$shot" $((ax + aw / 2)) "$ay")" = 000080 ] ||
    fail "the maximised window's top row is not its caption ($shot)"
  [ "$(pixel_of "$shot" $((ax + aw - 1)) $((ay + 10)))" != 000080 ] ||
    fail "the maximised window's restore button is not at the work area's right edge ($shot)"
  system_menu r
  expect_place "the clock's own Restore" $before
  step "the clock's own Maximize gives $manager a window of the work area, the frame off-screen"
}

# expect_centred_on WINDOW WHAT X Y W H: WINDOW lies in the middle of that area.
expect_centred_on() {
  local window="$1" what="$2" bx by bw bh
  read -r bx by bw bh < <(geometry_of "$window")
  local dx=$((2 * bx + bw - 2 * $3 - $5)) dy=$((2 * by + bh - 2 * $4 - $6))
  ((dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2)) ||
    fail "$what at $bx,$by ${bw}x$bh is not centred on $3,$4 ${5}x$6"
}

# expect_maximised_on WHAT MONITOR-X: the clock's own Maximize fills the
# same area as the manager's maximise of the window, one monitor wide at
# MONITOR-X (the work area cut to it, or as the manager keeps its panels).
expect_maximised_on() {
  local what="$1" monitor_x="$2" before area
  before="$(geometry_of "$main")"
  wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
  await eval '[ "$(geometry_of "$main")" != "$before" ]' || fail "the manager's maximise on $what did nothing"
  sleep 0.5
  area="$(geometry_of "$main")"
  read -r ax _ aw _ <<<"$area"
  [ "$ax $aw" = "$monitor_x 1280" ] || fail "the manager's maximise on $what is at $area, not on that monitor"
  wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
  expect_place "the manager's restore on $what" $before
  system_menu x
  # shellcheck disable=SC2086
  expect_place "Maximize on $what" $area
  import -window root "$work/maximised-$what-$manager.png"
  system_menu r
  expect_place "Restore on $what" $before
}

check_two_monitors() {
  local side=right area
  expect_maximised_on left 0
  wmctrl -i -r "$main" -e 0,1500,100,300,200
  if await eval '[ "$(geometry_of "$main")" = "1500 100 300 200" ]'; then
    expect_maximised_on right 1280
  else
    # xfwm4 takes the screen for one monitor as wide as its output's first
    # one and keeps every window on it, an xterm's too.
    step "$manager keeps the window off the right monitor ($(geometry_of "$main")): the rest on the left one"
    side=left
    wmctrl -i -r "$main" -e 0,300,100,300,200
    expect_place "the move on the left monitor" 300 100 300 200
  fi
  step "Maximize fills the work area of the monitor that holds the window"
  if [ "$side" = right ]; then area="$(work_area 1280 0 1280 720)"; else area="$(work_area 0 0 1280 720)"; fi

  local box mx my
  read -r mx my _ _ < <(geometry_of "$main")
  sleep 0.6
  xdotool mousemove $((mx + 150)) $((my + 100)) sleep 0.2 click --repeat 2 --delay 80 1
  await eval 'box="$(window_titled "The Time is...")"' || fail "a double-click on the map showed no report"
  # shellcheck disable=SC2086
  expect_centred_on "$box" "the zone report of the window on the $side monitor" $area
  xdotool key Return
  await eval '! window_titled "The Time is..." >/dev/null' || fail "Enter left the zone report open"
  system_menu w
  await eval 'box="$(window_titled "Task List")"' || fail "Switch To showed no Task List"
  # shellcheck disable=SC2086
  expect_centred_on "$box" "the Task List opened with the pointer on the $side monitor" $area
  xdotool key Escape
  await eval '! window_titled "Task List" >/dev/null' || fail "Escape left the Task List open"
  step "a box centres on its owner's monitor, the Task List on the pointer's"

  [ "$side" = right ] || return 0
  # The right monitor unplugged: the screen's change notice, as an unplug
  # sends, follows the monitor's removal.
  xrandr --delmonitor right
  xrandr --fbmm 600x170
  await eval 'read -r mx _ mw _ < <(geometry_of "$main"); ((mx >= 0 && mx + mw <= 1280))' ||
    fail "the window left on the unplugged monitor is at $(geometry_of "$main"), not on the left one"
  step "a window on an unplugged monitor comes back onto the remaining one"
}

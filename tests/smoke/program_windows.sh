# shellcheck shell=bash
# Sourced by the seamless smoke test and soak, not run: the program's
# native windows found from outside, and its system menu and boxes driven
# as a user drives them. The functions read program_pid (the program's
# process), main (its main window) and kTimeout (seconds for each thing
# awaited), and call the sourcing script's fail MESSAGE.

# The program's viewable windows, one id a line.
program_windows() {
  xdotool search --all --onlyvisible --pid "$program_pid" 2>/dev/null || true
}
# The program's window whose caption begins with TEXT.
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
# The program's open popup menu.
popup_menu() {
  local id
  for id in $(program_windows); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q POPUP_MENU && { echo "$id"; return 0; }
  done
  return 1
}

# A click on the main window's control-menu box, never so soon after the
# last that the two make a double-click (which is Close).
click_control_box() {
  local x y
  sleep 0.6
  read -r x y _ _ < <(geometry_of "$main")
  xdotool mousemove $((x + 8)) $((y + 8)) sleep 0.2 click 1
}

# Opens the main window's system menu with a click on its control-menu box
# and chooses the item with the mnemonic KEY.
system_menu() {
  click_control_box
  await popup_menu >/dev/null || fail "no popup menu showed"
  xdotool key "$1"
  await eval '! popup_menu >/dev/null' || fail "the popup menu stayed after choosing $1"
}

# answer TITLE KEY: the box or dialog whose caption begins with TITLE shows
# and gets the focus, and KEY ends it.
answer() {
  local title="$1" box=""
  await eval 'box="$(window_titled "$title")"' || fail "no \"$title\" showed"
  await eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$box" ]' ||
    fail "\"$title\" did not get the focus"
  sleep 0.3
  xdotool key "$2"
  await eval '! window_titled "$title" >/dev/null' || fail "$2 left \"$title\" open"
}

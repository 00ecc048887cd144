# shellcheck shell=bash
# Sourced by the seamless smoke tests, not run: a desktop as a new user of
# one of the common window managers has it. A private Xvfb (xvfb.sh), one
# or two monitors on it, a fresh home (so no user's configuration leaks in),
# a private session bus, the manager in its Debian default configuration
# with its own key bindings, and a taskbar. Also what each manager takes
# for itself among the keys the program knows, measured at a small client
# of the X server's own tools, and the keyboard path to a window's system
# menu that is left to the program.

# What each manager the rig knows needs installed; fails for one it does not know.
manager_tools() {
  case "$1" in
    openbox) echo "openbox tint2" ;;
    xfwm4) echo "xfwm4 tint2" ;;
    icewm) echo "icewm" ;;  # its own taskbar
    metacity) echo "metacity tint2" ;;
    *) return 1 ;;
  esac
}

# require_desktop NAME MANAGER USAGE TOOL...: ends the test NAME with USAGE
# (exit 2) when the rig does not know MANAGER, as skipped (77) when the
# manager, the tools every desktop check needs or one of TOOLs is missing.
require_desktop() {
  local name="$1" manager="$2" usage="$3"
  shift 3
  manager_tools "$manager" >/dev/null || { echo "$usage" >&2; exit 2; }
  # shellcheck disable=SC2046 # one word a tool
  require_tools "$name" Xvfb dbus-daemon $(manager_tools "$manager") xdotool wmctrl xwininfo xprop "$@"
}

# The keys of the program that each manager's defaults take for themselves,
# as probe_taken_keys measures them (the README's table says the same).
# Alt alone and F10 are taken by none of them.
readonly kProbedKeys="ctrl+Escape alt F10 alt+space alt+Tab alt+Escape alt+F4"
manager_takes() {
  case "$1" in
    openbox) echo "alt+space alt+Tab alt+Escape alt+F4" ;;
    xfwm4) echo "alt+space alt+Tab alt+F4" ;;
    icewm) echo "ctrl+Escape alt+space alt+Tab alt+Escape alt+F4" ;;
    metacity) echo "alt+space alt+Tab alt+Escape alt+F4" ;;
  esac
}

# The keys that open the active window's system menu under MANAGER: the
# program's Alt+Space where the manager leaves it alone, else its menu
# mode (Alt pressed and released alone), then Enter.
system_menu_keys() {
  if [[ " $(manager_takes "$1") " == *" alt+space "* ]]; then
    echo "alt Return"
  else
    echo "alt+space"
  fi
}

# start_desktop MANAGER SCREEN MONITORS DIR: Xvfb with one screen of SCREEN
# (WxHxDEPTH) split into MONITORS (1 or 2) side by side, MANAGER and its
# taskbar running, their messages in DIR. Exports DISPLAY, HOME and the
# session bus; sets desktop_pids (for end_smoke_run) and manager_pid.
# Returns 1 with the
# reason on standard error when something did not come up.
start_desktop() {
  local manager="$1" screen="$2" monitors="$3" dir="$4" _
  desktop_pids=()
  start_xvfb "$screen" "$dir" || { echo "Xvfb did not start: $(cat "$dir/xvfb.err")" >&2; return 1; }
  if ((monitors == 2)); then
    local size="${screen%x*}" width height half
    width="${size%x*}"
    height="${size#*x}"
    half=$((width / 2))
    # RandR monitors, as a desktop of two side by side has them; the
    # millimetres keep about 96 dots an inch. The left one takes the
    # screen's one output, so the output's own monitor, as wide as both,
    # gives way to it.
    local millimetres="$((half * 254 / 960))x$height/$((height * 254 / 960))"
    if ! xrandr --setmonitor left "$half/$millimetres+0+0" screen ||
      ! xrandr --setmonitor right "$half/$millimetres+$half+0" none; then
      echo "xrandr could not set two monitors" >&2
      return 1
    fi
  fi
  export HOME="$dir/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_RUNTIME_DIR="$dir/run"
  rm -rf "$HOME" "$XDG_RUNTIME_DIR"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset XDG_CONFIG_DIRS XDG_DATA_DIRS SESSION_MANAGER
  # xfwm4 reads its settings (its defaults included) from xfconfd, which
  # the bus starts on demand; the others find theirs without it.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
  dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
    >"$dir/dbus.err" 2>&1 &
  desktop_pids+=($!)
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/bus" ] && break
    sleep 0.05
  done
  [ -S "$XDG_RUNTIME_DIR/bus" ] || { echo "no session bus: $(cat "$dir/dbus.err")" >&2; return 1; }
  "$manager" >"$dir/$manager.err" 2>&1 &
  manager_pid=$!
  desktop_pids+=("$manager_pid")
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "$manager did not start: $(cat "$dir/$manager.err")" >&2; return 1; }
  if [ "$manager" != icewm ]; then
    tint2 >"$dir/tint2.err" 2>&1 &
    desktop_pids+=($!)
  fi
  # The taskbar is up once the manager has taken its strut into the work area.
  local full="0, 0, ${screen%x*}"
  full="${full/x/, }"
  for _ in $(seq 200); do
    local area
    area="$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | cut -d, -f1-4)"
    [ -n "$area" ] && [ "$area" != "$full" ] && return 0
    sleep 0.05
  done
  echo "no taskbar took its place in the work area ($(xprop -root _NET_WORKAREA))" >&2
  return 1
}

# end_desktop: ends what start_desktop started that still runs, the X
# server last.
end_desktop() {
  local pid
  for pid in "${desktop_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  desktop_pids=()
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# probe_taken_keys DIR: the keys of kProbedKeys that the running manager
# takes for itself, one line. Each is pressed at a small client with the
# focus; a key the client never sees was taken (the manager's menu,
# switcher or prompt it opened is left with Escape). Alt+F4 comes last, as
# the manager's close ends the client.
probe_taken_keys() {
  local dir="$1" key taken=() seen
  start_key_window telra-key-probe 400 300 "$dir/probe.log" || return 1
  for key in $kProbedKeys; do
    xdotool windowactivate --sync "$key_window" >/dev/null 2>&1 || true
    xdotool windowfocus --sync "$key_window" >/dev/null 2>&1 || true
    sleep 0.2
    : >"$dir/probe.log"
    xdotool key "$key"
    sleep 0.5
    # The key itself; Alt alone counts once its release arrives.
    seen="KeyPress ${key##*+}"
    [ "$key" = alt ] && seen="KeyRelease Alt_L"
    if ! probe_events "$dir/probe.log" | grep -q -x "$seen"; then
      taken+=("$key")
      [ "$key" = alt+F4 ] || xdotool key Escape
    fi
    sleep 0.2
  done
  kill "$key_window_pid" 2>/dev/null || true
  echo "${taken[*]}"
}

# start_key_window NAME X Y LOG: another program's window of 200 x 200 at
# X, Y that writes the keys it is given to LOG (xev); sets key_window and
# key_window_pid. Returns 1 when it does not show.
start_key_window() {
  local name="$1"
  key_window=""
  xev -name "$name" -geometry "200x200+$2+$3" -event keyboard >"$4" 2>&1 &
  key_window_pid=$!
  for _ in $(seq 100); do
    key_window="$(xdotool search --name "^$name\$" 2>/dev/null | head -n 1)" &&
      [ -n "$key_window" ] && return 0
    sleep 0.05
  done
  echo "the key window $name did not show" >&2
  kill "$key_window_pid"
  return 1
}

# typed_text LOG: the letters and digits a key window was given, in order.
typed_text() {
  probe_events "$1" | awk '$1 == "KeyPress" && length($2) == 1 { printf "%s", $2 }'
}

# probe_events LOG: xev's key events in LOG as "KeyPress NAME" lines.
probe_events() {
  awk '/^[A-Za-z]+ event,/ { type = $1 }
    match($0, /keysym 0x[0-9a-f]+, [^)]+/) {
      split(substr($0, RSTART, RLENGTH), part, ", "); print type, part[2] }' "$1"
}

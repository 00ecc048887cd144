#!/usr/bin/env bash
# Smoke test of the clock in its real window: starts a private Xvfb, runs the
# program (first argument) in a fresh root, waits for its window, looks at the
# X screen (the map's sea colour inside the window, the title naming the
# program), closes it with SIGTERM as a session end would, and checks that the
# settings file was written.
#
#   sdl_smoke.sh [--sea '#RRGGBB'] [--map FILE] [--wm-class NAME] [--keep DIR] PROGRAM [OPTIONS...]
#
# --sea: the colour that must cover much of the map; default: the most
# frequent colour of the map picture (--map, else TELRAVGA.BMP beside the
# program, in ../share/kestrane-telra or in the source tree's res/).
# --wm-class: the class the window must have in WM_CLASS, which desktops
# match with the desktop entry's StartupWMClass.
# --keep: copy the screenshot, the program's standard error and its root there.
# Exit 0 when it passed, 1 when it failed, 77 when a tool it needs is missing.
set -euo pipefail

readonly kTitle="Kestrane Telra Clock"
readonly kXScreen="1024x768x24"
readonly kEmulatedScreen="800x600"
readonly kWindowTimeout=30     # seconds until the window must show
readonly kPictureTimeout=20    # seconds until the map must show in it
readonly kExitTimeout=15       # seconds to end after SIGTERM
readonly kLeastSeaShare=0.1    # of the window's middle part; the sea is in two colours

sea=""
map=""
wm_class=""
keep=""
while (($#)); do
  case "$1" in
    --sea) sea="$2"; shift 2 ;;
    --map) map="$2"; shift 2 ;;
    --wm-class) wm_class="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "sdl_smoke: unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
if (($# < 1)); then
  echo "usage: sdl_smoke.sh [--sea '#RRGGBB'] [--map FILE] [--wm-class NAME] [--keep DIR] PROGRAM [OPTIONS...]" >&2
  exit 2
fi
program="$(realpath "$1")"
shift

# shellcheck source=tests/smoke/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
require_tools sdl_smoke Xvfb xwininfo xprop xwd convert

fail() {
  echo "sdl_smoke: FAIL: $*" >&2
  if [ -s "$work/program.err" ]; then
    echo "--- program's standard error:" >&2
    cat "$work/program.err" >&2
  fi
  exit 1
}

work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() { end_smoke_run "$work" "$keep" "$program_pid"; }
trap cleanup EXIT

# The sea colour: the map picture's most frequent colour.
if [ -z "$sea" ]; then
  if [ -z "$map" ]; then
    here="$(dirname "$program")"
    source_res="$(dirname "$0")/../../res/TELRAVGA.BMP"
    for candidate in "$here/TELRAVGA.BMP" "$here/../share/kestrane-telra/TELRAVGA.BMP" "$source_res"; do
      if [ -f "$candidate" ]; then map="$candidate"; break; fi
    done
  fi
  if [ -z "$map" ] || [ ! -f "$map" ]; then
    fail "no map picture to take the sea colour from (use --map or --sea)"
  fi
  sea="$(convert "$map" -format %c histogram:info:- | sort -rn | head -n 1 | grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1)"
  [ -n "$sea" ] || fail "cannot read the colours of $map"
fi
echo "sdl_smoke: sea colour $sea"

start_xvfb "$kXScreen" "$work" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
echo "sdl_smoke: X server on $DISPLAY"

mkdir -p "$work/root"
"$program" --root "$work/root" --screen "$kEmulatedScreen" --scale 1 --show maximized "$@" \
  2>"$work/program.err" &
program_pid=$!

window=""
for _ in $(seq $((kWindowTimeout * 10))); do
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended before its window showed"
  window="$(xwininfo -root -tree | grep -F "\"$kTitle" | awk '{print $1}' | head -n 1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"$kTitle...\" within ${kWindowTimeout}s"

title="$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p')"
echo "sdl_smoke: window $window titled \"$title\""
[[ "$title" == "$kTitle"* ]] || fail "the title does not name the program: \"$title\""
if [ -n "$wm_class" ]; then
  classes="$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = //p')"
  echo "sdl_smoke: WM_CLASS $classes"
  [ "$classes" = "\"$wm_class\", \"$wm_class\"" ] || fail "WM_CLASS is $classes, not \"$wm_class\""
fi

geometry="$(xwininfo -id "$window")"
field() { echo "$geometry" | sed -n "s/^ *$1: *\(-\{0,1\}[0-9]*\).*/\1/p"; }
x="$(field 'Absolute upper-left X')"
y="$(field 'Absolute upper-left Y')"
width="$(field Width)"
height="$(field Height)"
echo "sdl_smoke: window at $x,$y size ${width}x$height"
((width > 0 && height > 0)) || fail "the window has no size"

# The middle of the window, clear of the caption, the ticker and the edges.
crop="$((width * 6 / 10))x$((height * 6 / 10))+$((x + width * 2 / 10))+$((y + height * 2 / 10))"
share=0
for _ in $(seq $((kPictureTimeout * 2))); do
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended while showing its window"
  xwd -root -silent >"$work/screen.xwd"
  share="$(convert "xwd:$work/screen.xwd" -crop "$crop" +repage -fill black +opaque "$sea" \
    -fill white -opaque "$sea" -colorspace gray -format '%[fx:mean]' info:)"
  awk -v s="$share" -v least="$kLeastSeaShare" 'BEGIN { exit !(s >= least) }' && break
  sleep 0.5
done
convert "xwd:$work/screen.xwd" "$work/screen.png"
echo "sdl_smoke: sea covers $share of the window's middle"
awk -v s="$share" -v least="$kLeastSeaShare" 'BEGIN { exit !(s >= least) }' ||
  fail "the map's sea ($sea) covers only $share of the window's middle (screenshot: screen.png)"

kill -TERM "$program_pid"
await_exit "$program_pid" "$kExitTimeout"
[ -n "$exit_status" ] || fail "the program did not end within ${kExitTimeout}s of SIGTERM"
program_pid=""
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"

settings="$(find "$work/root" -maxdepth 2 -ipath '*/windows/telra.ini' | head -n 1)"
if [ -z "$settings" ] || [ ! -s "$settings" ]; then
  fail "WINDOWS/TELRA.INI was not written"
fi
echo "sdl_smoke: ${settings#"$work/root/"} written:"
sed 's/^/  /' "$settings"
echo "sdl_smoke: PASS"

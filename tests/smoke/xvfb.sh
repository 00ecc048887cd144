# shellcheck shell=bash
# Sourced by the smoke tests and the benchmarks, not run: their check for
# the tools they need, a private Xvfb on a display it picks itself, and
# waiting for a condition.
#
# require_tools NAME TOOL...: ends the test NAME as skipped (77) when one of
# the tools is not installed.
require_tools() {
  local name="$1" tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "$name: $tool is missing (scripts/install-deps.sh installs it); skipped" >&2
      exit 77
    fi
  done
}

# start_xvfb SCREEN DIR: starts Xvfb with one screen of SCREEN (WxHxDEPTH),
# its messages in DIR/xvfb.err; sets xvfb_pid and exports DISPLAY, and keeps
# SDL on that server. Returns 1 when it does not come up.
start_xvfb() {
  local screen="$1" dir="$2" number="$2/xvfb.display"
  : >"$number"
  # Xvfb picks a free display itself and writes its number to fd 3. Without
  # -noreset the server starts over each time its last client goes (the
  # readiness check below is one), and a client connecting meanwhile, such
  # as the window manager started next, is refused.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number" 2>"$dir/xvfb.err" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$number" ] || return 1
  DISPLAY=":$(head -n 1 "$number")"
  export DISPLAY
  # Only this X server: no other video driver SDL might fall back to.
  export SDL_VIDEODRIVER=x11
  # The number may come before the server takes connections.
  for _ in $(seq 100); do
    xwininfo -root >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

# await CONDITION...: true once the command succeeds, within kTimeout
# seconds (the test's own, 20 when it has none).
await() {
  for _ in $(seq $((${kTimeout:-20} * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# end_smoke_run WORK KEEP PID...: ends the programs of a smoke run that still
# run, then the Xvfb of start_xvfb; keeps a copy of WORK in KEEP when one is
# given (to look at after a failure) and removes WORK. For an EXIT trap.
end_smoke_run() {
  local work="$1" keep="$2" pid
  shift 2
  for pid in "$@"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  done
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  if [ -n "$keep" ]; then
    mkdir -p "$keep"
    cp -r "$work"/. "$keep"/ 2>/dev/null || true
  fi
  rm -rf "$work"
}

# await_exit PID SECONDS: waits up to SECONDS for PID (a child of this shell)
# to end, and sets exit_status to its exit status, or to "" when it still
# runs.
await_exit() {
  local pid="$1"
  exit_status=""
  for _ in $(seq $(($2 * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      exit_status=0
      wait "$pid" || exit_status=$?
      return 0
    fi
    sleep 0.1
  done
}

# await_clean_exit PID SECONDS: waits as await_exit does; succeeds when PID
# ended with exit status 0, and otherwise says why in exit_problem.
await_clean_exit() {
  await_exit "$1" "$2"
  exit_problem=""
  if [ -z "$exit_status" ]; then
    exit_problem="it did not end within $2 s"
  elif ((exit_status != 0)); then
    exit_problem="exit code $exit_status"
  fi
  [ -z "$exit_problem" ]
}

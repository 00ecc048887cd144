#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks: with "run", only what
# building and running the clock need; without, also what the tests, CI and
# packaging use. Safe to run again; does nothing when everything is there.
# Waits for another package manager's lock rather than failing at once.
#   scripts/install-deps.sh [run]
set -euo pipefail

# Building and running: the compiler, CMake, the libraries the clock links
# and the font it draws with.
run_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libx11-dev libxext-dev libxrandr-dev libfreetype-dev libfontconfig-dev libpixman-1-dev libpng-dev
  libabsl-dev tzdata
  fonts-dejavu-core
)
# Tests, CI and packaging only: the test and benchmark libraries, the
# checks of the code, the real-window smoke tests' X server, window
# managers and tools, the locale sources of the format tests, and the
# Debian package's tools.
test_packages=(
  git libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-tidy clang-format libclang-rt-14-dev
  xvfb x11-utils x11-apps imagemagick openbox xdotool wmctrl
  xfwm4 xfconf icewm metacity tint2 dbus-daemon x11-xserver-utils xterm
  locales
  dpkg-dev file lintian appstream desktop-file-utils
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  "") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [run]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
# apt-get update takes the package lists' lock, which DPkg::Lock::Timeout
# does not cover: it is tried again while another holds that lock.
update_package_lists() {
  local errors tries
  errors="$(mktemp)"
  for ((tries = 120; tries > 0; tries--)); do
    if "${apt_get[@]}" update 2>"$errors"; then
      cat "$errors" >&2
      rm -f "$errors"
      return 0
    fi
    grep -q "Could not get lock" "$errors" || break
    echo "install-deps: the package lists are locked by another program; waiting" >&2
    sleep 5
  done
  cat "$errors" >&2
  rm -f "$errors"
  return 1
}

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  # Another apt-get, an unattended upgrade or a software centre may hold
  # the locks for a while; wait up to ten minutes for them.
  apt_get=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  update_package_lists
  "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
fi

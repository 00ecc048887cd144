#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the
# clock. Safe to run again; does nothing when everything is there.
set -euo pipefail
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libx11-dev libxext-dev libxrandr-dev libfreetype-dev libfontconfig-dev libpixman-1-dev libpng-dev
  libabsl-dev tzdata
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  clang clang-tidy clang-format libclang-rt-14-dev xvfb x11-utils x11-apps imagemagick
  dpkg-dev file lintian appstream desktop-file-utils
  openbox xdotool wmctrl
  xfwm4 xfconf icewm metacity tint2 dbus-daemon x11-xserver-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi

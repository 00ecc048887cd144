#!/usr/bin/env bash
# Makes the Debian package from a build directory, as `cpack -G DEB` there
# does, into a directory of its own (emptied first) for the tests after it.
#   build_deb.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build="$1"
output="$2"
rm -rf "$output"
mkdir -p "$output"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$output/cpack.log" 2>&1 ||
  { cat "$output/cpack.log" >&2; exit 1; }
shopt -s nullglob
debs=("$output"/*.deb)
((${#debs[@]} == 1)) || { echo "build_deb: expected one package, made ${#debs[@]}" >&2; exit 1; }
echo "build_deb: ${debs[0]}"

#!/usr/bin/env bash
# Makes the Debian package as a packager would: a fresh Release build in
# build-deb without the tests (so no test library is needed), with Debian's
# hardening flags, then `cpack -G DEB`, and lintian's checks when lintian is
# there. Arguments go to CMake's configure step (CI adds -DTELRA_WERROR=ON).
# Prints the package's path last.
#   packaging/make-deb.sh [CMAKE_OPTION...]   JOBS: build jobs (default: all)
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-deb
rm -rf "$build"

# CMake reads these at the first configure. dpkg-buildflags gives the
# preprocessor's (fortify) apart; CMake has no variable of its own for them.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS" LDFLAGS

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELRA_BUILD_TESTS=OFF "$@"
cmake --build "$build" -j"${JOBS:-$(nproc)}"
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/package/*.deb)"
if command -v lintian >/dev/null; then
  lintian --display-info --fail-on error,warning "$deb"
fi
echo "$deb"

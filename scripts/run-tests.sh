#!/usr/bin/env bash
# Installs what is missing (the tests' tools too), builds everything and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The tests on, also in a build directory that run-clock.sh made without them.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELRA_WERROR=ON -DTELRA_BUILD_TESTS=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds the clock and runs it. Arguments go to
# the clock (see telra --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target telra
exec build/telra "$@"

#!/usr/bin/env bash
# Checks the layout of every tracked C++ file against .clang-format: lists
# the files clang-format would change and fails if there are any. Fix one
# with `clang-format -i FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 2; }
unformatted="$(git ls-files -z '*.cpp' '*.h' |
  xargs -0 -n 16 -P 8 sh -c 'for f; do clang-format --dry-run --Werror "$f" 2>/dev/null || echo "$f"; done' sh |
  sort)"
if [ -n "$unformatted" ]; then
  echo "$unformatted"
  echo "check-format: $(echo "$unformatted" | wc -l) files are not formatted" >&2
  exit 1
fi
echo "check-format: every file is formatted"

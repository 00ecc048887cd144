#!/usr/bin/env bash
# Debian's checks of the package made by build_deb.sh: no error and no
# warning (the notes that lintian prints as information are shown, and let
# pass).
#   deb_lintian.sh PACKAGE_DIR
set -euo pipefail
command -v lintian >/dev/null ||
  { echo "deb_lintian: lintian is missing (scripts/install-deps.sh installs it); skipped" >&2; exit 77; }
lintian --display-info --fail-on error,warning "$1"/*.deb
echo "deb_lintian: PASS"

#!/usr/bin/env bash
# The manual page against the program: the option items under OPTIONS, read
# from the page's source, are the options `telra --help` lists, in its order
# and with the same argument names; and man formats the page without a
# warning.
#   man_page_options.sh PROGRAM PAGE
set -euo pipefail
program="$1"
page="$2"
fail() {
  echo "man_page_options: FAIL: $*" >&2
  exit 1
}
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# "--script FILE" from "  --script FILE             run the commands ...".
"$program" --help | sed -n 's/^  \(--[^ ].*\)$/\1/p' | sed 's/   *.*//' >"$work/help.txt"
# The line after each .TP of the OPTIONS section, without its fonts.
awk '/^\.SH /{inside = ($2 == "OPTIONS")} inside && tag {print; tag = 0} inside && /^\.TP/{tag = 1}' "$page" |
  sed 's/\\f[BIRP]//g; s/\\-/-/g' >"$work/page.txt"
[ -s "$work/help.txt" ] || fail "telra --help lists no options"
diff -u --label "telra --help" "$work/help.txt" --label "$page" "$work/page.txt" ||
  fail "the manual page's options differ from telra --help"

if command -v man >/dev/null; then
  warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "man warns: $warnings"
fi
echo "man_page_options: PASS ($(wc -l <"$work/help.txt") options)"

#!/usr/bin/env bash
# Installs the package made by build_deb.sh into a clean root of its own with
# dpkg, as a user's machine would get it, and removes it again. Its
# dependencies are checked against this machine instead, since the root has
# none: runtime packages only, never a -dev one, covering every shared
# library the executable needs, the font and the tz database. Installed, every file is where
# the desktop and the program look for it, `telra --version` names the
# package's version, and a headless script finds the map and the help file.
# Removed, nothing of it is left.
#   deb_install.sh PACKAGE_DIR "ICON_SIZES"
# Exit 0 when it passed, 1 when it failed, 77 when a tool it needs is missing.
set -euo pipefail
shopt -s nullglob
readonly kSystemFontPackage="fonts-dejavu-core"
readonly kZoneDatabasePackage="tzdata"

for tool in dpkg dpkg-deb dpkg-query readelf od; do
  command -v "$tool" >/dev/null ||
    { echo "deb_install: $tool is missing (scripts/install-deps.sh installs it); skipped" >&2; exit 77; }
done
debs=("$1"/*.deb)
icon_sizes="$2"
fail() {
  echo "deb_install: FAIL: $*" >&2
  exit 1
}
((${#debs[@]} == 1)) || fail "expected one package in $1, found ${#debs[@]}"
deb="${debs[0]}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

package="$(dpkg-deb -f "$deb" Package)"
version="$(dpkg-deb -f "$deb" Version)"
depends="$(dpkg-deb -f "$deb" Depends)"
echo "deb_install: $package $version, Depends: $depends"

# The names, without versions; alternatives each count.
mapfile -t names < <(tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
for name in "${names[@]}"; do
  [[ "$name" != *-dev ]] || fail "depends on the development package $name"
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed" ||
    fail "depends on $name, which is no package installed here"
done
printf '%s\n' "${names[@]}" | grep -qx "$kSystemFontPackage" || fail "no dependency on $kSystemFontPackage"
printf '%s\n' "${names[@]}" | grep -qx "$kZoneDatabasePackage" || fail "no dependency on $kZoneDatabasePackage"

# A clean root: dpkg's own records and nothing else.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg_in_root=(dpkg --root="$root" --log=/dev/null --force-depends)
[ "$(id -u)" -eq 0 ] || dpkg_in_root+=(--force-not-root)
"${dpkg_in_root[@]}" -i "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }

program="$root/usr/bin/telra"
[ -x "$program" ] || fail "no executable usr/bin/telra"
while read -r soname; do
  owners="$(dpkg -S "*/$soname" 2>/dev/null | sed 's/[:,].*//' | sort -u)"
  [ -n "$owners" ] || fail "no package here holds $soname, which telra needs"
  found=""
  for owner in $owners; do
    printf '%s\n' "${names[@]}" | grep -qx "$owner" && found="$owner"
  done
  [ -n "$found" ] || fail "telra needs $soname from $(echo $owners), which is not among the dependencies"
done < <(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')

expect_file() {
  [ -f "$root/$1" ] || fail "not installed: $1"
}
desktop="usr/share/applications/$package.desktop"
for path in usr/share/kestrane-telra/TELRAVGA.BMP usr/share/kestrane-telra/DAVEDEZ.HLP "$desktop" \
  usr/share/man/man1/telra.1.gz "usr/share/doc/$package/copyright" "usr/share/doc/$package/changelog.gz"; do
  expect_file "$path"
done
entry() { sed -n "s/^$1=//p" "$root/$desktop"; }
[ -x "$root/usr/bin/$(entry Exec)" ] || fail "the desktop entry runs $(entry Exec), which is not in usr/bin"
# SDL names the window's class after the executable.
[ "$(entry StartupWMClass)" = "$(entry Exec)" ] || fail "StartupWMClass is not the executable's name"
icon="$(entry Icon)"
for size in $icon_sizes; do
  png="usr/share/icons/hicolor/${size}x$size/apps/$icon.png"
  expect_file "$png"
  read -r width height < <(od -An -j16 -N8 --endian=big -tu4 "$root/$png")
  [ "$width $height" = "$size $size" ] || fail "$png is ${width}x$height"
done
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
((${#metainfo[@]} == 1)) || fail "expected one AppStream file, found ${#metainfo[@]}"
grep -q "<release version=\"$version\"" "${metainfo[0]}" || fail "the AppStream releases lack $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --pedantic "$root" || fail "appstreamcli validate-tree"
fi

shown="$("$program" --version)"
[ "$shown" = "Kestrane Telra Clock $version" ] || fail "telra --version says \"$shown\""

# The map is found when the clock's caption comes without an Error box; the
# help file when F1 opens the help window.
cat >"$work/check.script" <<'SCRIPT'
wait 1500
print windows
key F1
print windows
SCRIPT
"$program" --headless --root "$work/machine" --time "1993-03-05 14:07:09" --script "$work/check.script" \
  >"$work/out.txt" 2>"$work/err.txt" || { cat "$work/out.txt" "$work/err.txt" >&2; fail "the headless run failed"; }
if grep -q '^"Error"' "$work/out.txt"; then
  cat "$work/out.txt" >&2
  fail "the installed clock shows an error"
fi
grep -q '^"Kestrane Telra Clock - Friday, 3/5/93  2:07:1[01]PM" .* visible' "$work/out.txt" ||
  { cat "$work/out.txt" >&2; fail "no clock window with the time in its caption"; }
grep -q '^"Kestrane Telra Clock Help" .* visible active' "$work/out.txt" ||
  { cat "$work/out.txt" >&2; fail "F1 opened no help window"; }

"${dpkg_in_root[@]}" -r "$package" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -r failed"; }
left="$(find "$root" -mindepth 1 -path "$root/var" -prune -o -print)"
[ -z "$left" ] || fail "left behind after removal: $left"
echo "deb_install: PASS"

#!/usr/bin/env bash
# Installs the Debian package as a user would (dpkg -i, as root), runs the
# command from /usr/bin, reads its manual page, checks that fontconfig reads
# the face aliases, and purges the package again, also when a check fails.
# lintian's report is printed, and an error in it fails the test.
# Argument: the .deb; run from anywhere.
set -euo pipefail
deb=$(realpath "$1")
top=$(cd "$(dirname "$0")/../.." && pwd)
version=$(head -n 1 "$top/VERSION")

fail() { echo "debian_package_test: $*" >&2; exit 1; }

[ "$(id -u)" -eq 0 ] || fail "installs a package: run it as root"
if dpkg-query -W -f='${Status}' sorvane 2>/dev/null | grep -q installed; then
  fail "a sorvane package is installed already; the test would replace it"
fi
work=$(mktemp -d)
trap 'dpkg --purge sorvane >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

echo "lintian:"
lintian --fail-on error --display-info "$deb" || fail "lintian reports an error"

dpkg -i "$deb" >/dev/null
[ "$(command -v sorvane)" = /usr/bin/sorvane ] || fail "sorvane is not the one in /usr/bin"

/usr/bin/sorvane --version >"$work/version"
cat "$work/version"
[ "$(head -n 1 "$work/version")" = "sorvane $version" ] || fail "--version's first line is not 'sorvane $version'"
for library in FreeType HarfBuzz Clipper; do
  grep -Eq "^$library [0-9]+\.[0-9]+\.[0-9]+ " "$work/version" || fail "--version names no $library version"
done

(cd "$work" && /usr/bin/sorvane --height 10 --border 1 -o plate.dxf "銘板 No.12" 2>"$work/stderr")
[ ! -s "$work/stderr" ] || fail "the run reported: $(cat "$work/stderr")"
polylines=$(tr -d '\r' <"$work/plate.dxf" | grep -cx POLYLINE)
((polylines >= 20)) || fail "the drawing holds $polylines polylines"
echo "/usr/bin/sorvane lettered 銘板 No.12 with a border: $polylines polylines"

# The manual page as man shows it: made from the same option table as --help.
MANPAGER=cat MANWIDTH=100 man sorvane >"$work/manual" 2>"$work/man-errors"
[ ! -s "$work/man-errors" ] || fail "man reported: $(cat "$work/man-errors")"
grep -q "sorvane $version" "$work/manual" || fail "the manual page names no version $version"
/usr/bin/sorvane --help | grep -oE -- '--[a-z][a-z-]+' | sort -u >"$work/help-options"
while read -r option; do
  grep -q -- "$option" "$work/manual" || fail "the manual page lacks $option"
done <"$work/help-options"
echo "man sorvane: $(wc -l <"$work/manual") lines, all $(wc -l <"$work/help-options") options of --help"

fc-conflist >"$work/configurations"
grep -q '^+ /etc/fonts/conf.d/65-sorvane-faces.conf:' "$work/configurations" || fail "fontconfig does not read the face aliases"
[ "$(fc-match -f '%{family[0]}' 'ＭＳ Ｐ明朝')" = IPAPMincho ] || fail "ＭＳ Ｐ明朝 is not IPAPMincho for fontconfig"

dpkg --purge sorvane >/dev/null
for path in /usr/bin/sorvane /usr/share/man/man1/sorvane.1.gz /etc/fonts/conf.d/65-sorvane-faces.conf \
  /usr/share/fontconfig/conf.avail/65-sorvane-faces.conf /usr/share/doc/sorvane; do
  [ ! -e "$path" ] && [ ! -L "$path" ] || fail "$path is left after purging"
done
! dpkg-query -W sorvane >/dev/null 2>&1 || fail "dpkg still knows the package after purging"
echo "installed, run, read and purged: no file left"

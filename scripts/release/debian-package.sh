#!/usr/bin/env bash
# dist/sorvane_VERSION_amd64.deb: the command in /usr/bin, its manual page
# made by help2man from --help and --version (so from the option table), the
# face aliases for fontconfig, and in /usr/share/doc/sorvane the licence
# notices of what the command compiles in. It depends on the shared libraries
# the command loads and on the IPA faces the aliases name.
cd "$(dirname "$0")/../.."
source scripts/release/common.sh
build=build
require_build "$build" scripts/build.sh
cmake --build "$build" --target sorvane >/dev/null

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
root=$stage/root
install -d "$root/DEBIAN" "$root/usr/bin" "$root/usr/share/man/man1" "$root/usr/share/doc/sorvane" \
  "$root/usr/share/fontconfig/conf.avail" "$root/etc/fonts/conf.d"
strip --strip-unneeded --remove-section=.comment --remove-section=.note -o "$root/usr/bin/sorvane" "$build/cli/sorvane"
chmod 755 "$root/usr/bin/sorvane"

help2man --no-info --section=1 --name="hollow lettering from a TrueType face into a DXF R12 file" \
  "$root/usr/bin/sorvane" | gzip -9n >"$root/usr/share/man/man1/sorvane.1.gz"

aliases=65-sorvane-faces.conf
install -m 644 fonts/sorvane-faces.conf "$root/usr/share/fontconfig/conf.avail/$aliases"
# Across top-level folders Debian links absolutely.
ln -s "/usr/share/fontconfig/conf.avail/$aliases" "$root/etc/fonts/conf.d/$aliases"

bash scripts/release/debian-copyright.sh "$release_version" >"$root/usr/share/doc/sorvane/copyright"
sed -e "s/@VERSION@/$release_version/g" -e "s/@DATE@/$(date -R -u -d "@$SOURCE_DATE_EPOCH")/" \
  packaging/debian-changelog | gzip -9n >"$root/usr/share/doc/sorvane/changelog.gz"
chmod 644 "$root"/usr/share/doc/sorvane/* "$root/usr/share/man/man1/sorvane.1.gz"

# dpkg-shlibdeps reads the package's name from a source tree's control file.
mkdir -p "$stage/source/debian"
printf 'Source: sorvane\n\nPackage: sorvane\nArchitecture: amd64\n' >"$stage/source/debian/control"
shlibs=$(cd "$stage/source" && dpkg-shlibdeps -O "$root/usr/bin/sorvane" | sed -n 's/^shlibs:Depends=//p')
sed -e "s/@VERSION@/$release_version/" -e "s/@SHLIBS@/$shlibs/" \
  -e "s/@INSTALLED_SIZE@/$(du -sk --exclude=DEBIAN "$root" | cut -f1)/" packaging/debian-control >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -printf '%P\0' | LC_ALL=C sort -z | sed -z 's|^|usr/|' | xargs -0 md5sum) \
  >"$root/DEBIAN/md5sums"
chmod 644 "$root/DEBIAN/control" "$root/DEBIAN/md5sums"

deb=$PWD/dist/sorvane_${release_version}_amd64.deb
find "$root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" >/dev/null
echo "$deb: $(stat -c %s "$deb") bytes; /usr/bin/sorvane $(stat -c %s "$root/usr/bin/sorvane")"

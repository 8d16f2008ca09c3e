#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libfreetype-dev libfontconfig-dev libharfbuzz-bin dpkg-dev
  libgtest-dev googletest libbenchmark-dev libcli11-dev
  fonts-wine imagemagick
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core fonts-dejavu-extra fonts-noto-cjk
  # Ume P Gothic: under Wine, the stand-in for the windows' own face at its widths
  fonts-horai-umefont
  python3 python3-ezdxf python3-shapely time
  # The curve check against the fonts' own outlines
  python3-fonttools python3-numpy python3-scipy
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth locales
  clang-14 libclang-rt-14-dev
  # The releases and their tests: the zip, the package, its manual page and checks
  help2man man-db lintian fontconfig x11-utils
)

# Libraries that Debian ships for Linux only, or only as shared libraries,
# are built from their Debian source packages (scripts/debian-source.sh): apt
# needs the source index for that.
enable_debian_source_index() {
  if grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 1; fi
  local stanzas lines
  stanzas=$(debian_source_stanzas)
  lines=$(debian_source_lines)
  if [ -z "$stanzas$lines" ]; then
    echo "install-deps: the apt setup names no Debian archive to derive a source index from" >&2
    exit 1
  fi
  [ -z "$stanzas" ] || printf '%s\n' "$stanzas" | $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  [ -z "$lines" ] || printf '%s\n' "$lines" | $SUDO tee /etc/apt/sources.list.d/debian-src.list >/dev/null
}

# The machine's own Debian archives in deb822 files, as source stanzas: the
# same URIs, suites, components and keyring, with Types deb-src.
debian_source_stanzas() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (deb && uris ~ /debian/ && suites != "") {
          print "Types: deb-src"; print "URIs: " uris; print "Suites: " suites
          print "Components: " comps; if (key != "") print "Signed-By: " key; print ""
        }
        deb = 0; uris = suites = comps = key = ""
      }
      /^[[:space:]]*$/ { flush(); next }
      /^Types:/ { deb = ($0 ~ /[[:space:]]deb([[:space:]]|$)/) }
      /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
      /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
      /^Components:/ { sub(/^Components:[[:space:]]*/, ""); comps = $0 }
      /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); key = $0 }
      END { flush() }' "$f"
  done
}

# The same for one-line entries: each "deb" line of a Debian archive again as "deb-src".
debian_source_lines() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n '/^deb[[:space:]].*debian/s/^deb[[:space:]]/deb-src /p' "$f"
  done
}

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
source_index_added=
enable_debian_source_index && source_index_added=1

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})) || [ -n "$source_index_added" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  if ((${#missing[@]})); then $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"; fi
fi

# The sources of the libraries the builds compile themselves, unpacked once
# beside the build folders: nothing is fetched while building.
debian_sources="$(cd "$(dirname "$0")/.." && pwd)/build-deps/debian-src"
bash "$(dirname "$0")/debian-source.sh" libharfbuzz-dev "$debian_sources"
bash "$(dirname "$0")/debian-source.sh" libpolyclipping-dev "$debian_sources"

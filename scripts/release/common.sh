# Sourced by the release scripts, from the top of the tree: the version, the
# time stamp every released file carries, and the licence notices of the
# libraries compiled into the programs, as Debian ships them.
set -euo pipefail
umask 022
release_version=$(head -n 1 VERSION)
# The last commit's time, so that the same tree gives the same files.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

# Fails naming the build script when a build folder is missing.
require_build() {
  local folder=$1 script=$2
  if [ ! -f "$folder/CMakeCache.txt" ]; then
    echo "release: no build in $folder; run bash $script first" >&2
    exit 1
  fi
}

# "Name<TAB>notice file" for each library both programs compile in: HarfBuzz
# and Clipper from the source packages the builds compile, CLI11's headers.
compiled_in_notices() {
  printf 'HarfBuzz\t%s\n' "$(one_file build-deps/debian-src/harfbuzz-*/debian/copyright)"
  printf 'Clipper\t%s\n' "$(one_file build-deps/debian-src/libpolyclipping-*/debian/copyright)"
  printf 'CLI11\t%s\n' /usr/share/doc/libcli11-dev/copyright
}

# The one file a pattern names, or a failure naming the pattern.
one_file() {
  if (($# != 1)) || [ ! -f "$1" ]; then
    echo "release: expected one file, found: $*" >&2
    exit 1
  fi
  printf '%s\n' "$1"
}

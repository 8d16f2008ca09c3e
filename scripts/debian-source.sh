#!/usr/bin/env bash
# Unpacks the Debian source package of PACKAGE (a binary package's name) into
# DIR, once: the builds compile libraries that Debian ships for Linux only (or
# only as shared libraries) from there. Needs the source index that
# install-deps.sh enables.
set -euo pipefail
package=$1
dir=$2
source=$(apt-cache show --no-all-versions "$package" | sed -n 's/^Source: \([^ ]*\).*/\1/p')
source=${source:-$package}
mkdir -p "$dir"
if compgen -G "$dir/$source-*/" >/dev/null; then exit 0; fi
cd "$dir"
apt-get source -q "$package" >/dev/null

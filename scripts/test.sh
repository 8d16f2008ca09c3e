#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine: dependencies, the native build and
# its tests, the Debian package installed and purged again, the Windows cross
# build and its tests under Wine with the Windows zip, then a bounded fuzzing
# run of the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
started=$SECONDS
bash scripts/release.sh deb
bash tests/release/debian_package_test.sh "dist/sorvane_$(head -n 1 VERSION)_amd64.deb"
echo "The Debian package, made, installed and purged: $((SECONDS - started)) s"
bash scripts/test-windows.sh
bash scripts/fuzz.sh

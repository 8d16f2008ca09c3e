#!/usr/bin/env bash
# Everything from a fresh Debian 12 machine: dependencies, the native build and
# its tests, the Windows cross build and its tests under Wine, then a bounded
# fuzzing run of the readers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
bash scripts/test-windows.sh
bash scripts/fuzz.sh

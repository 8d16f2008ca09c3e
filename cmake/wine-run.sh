#!/usr/bin/env bash
# The cross build's emulator: runs a Windows program of the build under Wine.
# The build folder is the nearest folder above the program that holds
# CMakeCache.txt. Windows need an X server: run ctest under xvfb-run, as
# scripts/test-windows.sh does.
set -euo pipefail
program=$(realpath "$1")
shift
build=$(dirname "$program")
until [ -f "$build/CMakeCache.txt" ]; do
  if [ "$build" = / ]; then
    echo "wine-run.sh: no build folder above $program" >&2
    exit 2
  fi
  build=$(dirname "$build")
done
source "$(dirname "$0")/wine-env.sh" "$build"
sorvane_wine_prefix
exec wine "$program" "$@"

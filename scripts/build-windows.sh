#!/usr/bin/env bash
# Builds the Windows programs with mingw-w64 into build-windows/ (statically
# linked, no DLL needed beside them) and gathers them in dist-windows/:
#   dist-windows/Sorvane.exe          the desktop tool
#   dist-windows/command/sorvane.exe  the command
# The command has a folder of its own: Windows does not tell file names apart
# by case, so the two cannot share one folder there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-windows
dist=$PWD/dist-windows

bash scripts/install-deps.sh
started=$SECONDS
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target Sorvane sorvane
rm -rf "$dist"
mkdir -p "$dist/command"
cp "$build/desktop/Sorvane.exe" "$dist/"
cp "$build/cli/sorvane.exe" "$dist/command/"
x86_64-w64-mingw32-strip "$dist/Sorvane.exe" "$dist/command/sorvane.exe"
echo "Windows programs in $dist ($((SECONDS - started)) s):"
ls -l "$dist/Sorvane.exe" "$dist/command/sorvane.exe"

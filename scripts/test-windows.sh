#!/usr/bin/env bash
# The Windows build and its tests: cross-compiles with mingw-w64 into
# build-windows/ and runs the tests under Wine, in a fresh Wine prefix inside
# that folder (Japanese locale, so the ANSI code page is 932), with windows on
# a private Xvfb display; then letters a table of texts with the Windows and
# the native sorvane and compares the drawings; last makes the Windows zip and
# runs its programs from an empty folder. Ends Wine's server on every path.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$PWD/build-windows

if [ -z "${SORVANE_ON_XVFB:-}" ]; then
  bash scripts/install-deps.sh
  started=$SECONDS
  cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --parallel "$(nproc)"
  echo "Windows cross build: $((SECONDS - started)) s"
  # The GDI parity test compares with the native command.
  bash scripts/build.sh sorvane
  SORVANE_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source cmake/wine-env.sh "$build"
trap 'wineserver -k 2>/dev/null || true' EXIT
rm -rf "$WINEPREFIX"
started=$SECONDS
sorvane_wine_prefix
echo "Wine prefix: $((SECONDS - started)) s"
started=$SECONDS
# Wine now and then fails to start a program, which then dies printing
# nothing: a test that fails is run once more, and one that fails twice fails
# the run.
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --repeat until-pass:2
echo "Windows tests under Wine: $((SECONDS - started)) s"
# The code page the tests ran in, as the locale test saw it.
grep -h "ANSI code page" "$build/Testing/Temporary/LastTest.log"
started=$SECONDS
SORVANE_WINDOWS="$build/cli/sorvane.exe" SORVANE_LINUX="$PWD/build/cli/sorvane" WINE_RUN="$PWD/cmake/wine-run.sh" \
  /usr/bin/python3 tests/windows/gdi_parity_test.py
echo "GDI parity with FreeType under Wine: $((SECONDS - started)) s"
started=$SECONDS
SORVANE_WINDOWS="$build/cli/sorvane.exe" SORVANE_LINUX="$PWD/build/cli/sorvane" WINE_RUN="$PWD/cmake/wine-run.sh" \
  /usr/bin/python3 tests/windows/region_parity_test.py
echo "Union, offsets and borders, Windows against Linux: $((SECONDS - started)) s"
started=$SECONDS
bash scripts/release.sh zip
bash tests/release/windows_zip_test.sh "dist/Sorvane-$(head -n 1 VERSION)-win64.zip" "$build"
echo "The Windows zip, unpacked and run: $((SECONDS - started)) s"

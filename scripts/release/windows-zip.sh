#!/usr/bin/env bash
# dist/Sorvane-VERSION-win64.zip: Sorvane.exe, the command as
# command/sorvane.exe (Windows does not tell file names apart by case, so the
# two cannot share a folder), 使い方.txt and licences/, every text in UTF-8
# with a byte order mark and Windows line ends, as Notepad reads it.
cd "$(dirname "$0")/../.."
source scripts/release/common.sh
build=build-windows
require_build "$build" scripts/build-windows.sh
cmake --build "$build" --target Sorvane sorvane >/dev/null

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
mkdir -p "$stage/command" "$stage/licences"
x86_64-w64-mingw32-strip -o "$stage/Sorvane.exe" "$build/desktop/Sorvane.exe"
x86_64-w64-mingw32-strip -o "$stage/command/sorvane.exe" "$build/cli/sorvane.exe"

# Notepad text: a byte order mark, then each line ended by CR LF.
as_notepad_text() { printf '\xef\xbb\xbf'; sed 's/\r$//; s/$/\r/'; }

bash scripts/release/usage-ja.sh "$release_version" | as_notepad_text >"$stage/使い方.txt"
# Statically linked: besides the libraries of both programs, the MinGW-w64
# runtime (C runtime and threads) and GCC's C++ runtime.
{
  compiled_in_notices
  printf 'MinGW-w64\t%s\n' /usr/share/doc/mingw-w64-common/copyright
  printf 'GCC-runtime\t%s\n' /usr/share/doc/gcc-mingw-w64-base/copyright
} | while IFS=$'\t' read -r name file; do
  as_notepad_text <"$file" >"$stage/licences/$name.txt"
done

zip_file=$PWD/dist/Sorvane-$release_version-win64.zip
rm -f "$zip_file"
/usr/bin/python3 scripts/release/zip_folder.py "$stage" "$zip_file"
echo "$zip_file: $(stat -c %s "$zip_file") bytes;" \
  "Sorvane.exe $(stat -c %s "$stage/Sorvane.exe"), command/sorvane.exe $(stat -c %s "$stage/command/sorvane.exe")"

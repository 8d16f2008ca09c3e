#!/usr/bin/env bash
# Unpacks the Windows zip into an empty folder as a user would, checks what it
# holds (the two programs stripped and needing only Windows' own DLLs, the
# read-me as Notepad reads it, the licence notices), then under Wine letters a
# text with command/sorvane.exe and starts Sorvane.exe from there until its
# window appears. Arguments: the zip and the Windows build folder, whose Wine
# prefix it uses; needs an X display (scripts/test-windows.sh runs it on Xvfb).
set -euo pipefail
zip_file=$(realpath "$1")
build=$(realpath "$2")
top=$(cd "$(dirname "$0")/../.." && pwd)
version=$(head -n 1 "$top/VERSION")

fail() { echo "windows_zip_test: $*" >&2; exit 1; }

folder=$(mktemp -d)
window_pid=
trap '[ -z "$window_pid" ] || kill "$window_pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
# Names are read as Windows reads them: UTF-8 where the entry's flag says so,
# else the old DOS code page, which would garble 使い方.txt.
/usr/bin/python3 -m zipfile -e "$zip_file" "$folder"
cd "$folder"

expected='Sorvane.exe
command/sorvane.exe
licences/CLI11.txt
licences/Clipper.txt
licences/GCC-runtime.txt
licences/HarfBuzz.txt
licences/MinGW-w64.txt
使い方.txt'
[ "$(find . -type f | sed 's|^\./||' | LC_ALL=C sort)" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "the zip holds: $(find . -type f | tr '\n' ' ')"

# Windows' own DLLs only: nothing of MinGW's or GCC's runtime beside the programs.
system_dlls='^(KERNEL32|USER32|GDI32|ADVAPI32|SHELL32|COMCTL32|COMDLG32|IMM32|msvcrt)\.dll$'
for exe in Sorvane.exe command/sorvane.exe; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p')
  [ -n "$dlls" ] || fail "$exe imports no DLL: not read as a Windows program"
  others=$(grep -Eiv "$system_dlls" <<<"$dlls" || true)
  [ -z "$others" ] || fail "$exe needs DLLs that are not Windows' own: $others"
  ! x86_64-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' || fail "$exe is not stripped"
  echo "$exe: $(stat -c %s "$exe") bytes, DLLs: $(tr '\n' ' ' <<<"$dlls")"
done

# Notepad's UTF-8: a byte order mark, every line ended by CR LF.
for text in 使い方.txt licences/*.txt; do
  [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$text has no byte order mark"
  ! grep -q $'[^\r]$' "$text" && ! grep -q '^$' "$text" || fail "$text has a line not ended by CR LF"
  iconv -f UTF-8 -t UTF-8 "$text" >/dev/null || fail "$text is not UTF-8"
done
[ "$(head -n 1 使い方.txt)" = $'\xef\xbb\xbf'"Sorvane $version（Windows 版）"$'\r' ] ||
  fail "使い方.txt does not begin with its title and version $version"
for heading in 置き場所 各欄 詳細設定 制限; do
  grep -q "^$heading"$'\r$' 使い方.txt || fail "使い方.txt lacks the section $heading"
done

source "$top/cmake/wine-env.sh" "$build"
sorvane_wine_prefix
(cd command && wine ./sorvane.exe --version) | tr -d '\r' >version.txt
[ "$(head -n 1 version.txt)" = "sorvane $version" ] || fail "sorvane.exe --version says: $(cat version.txt)"
grep -q '^HarfBuzz [0-9.]* ' version.txt && grep -q '^Clipper [0-9.]* ' version.txt ||
  fail "sorvane.exe --version names no HarfBuzz or Clipper"
(cd command && wine ./sorvane.exe --font IPAMincho --height 10 -o plate.dxf "銘板 No.12")
polylines=$(tr -d '\r' <command/plate.dxf | grep -cx POLYLINE)
((polylines >= 10)) || fail "command/sorvane.exe lettered $polylines polylines"
echo "command/sorvane.exe lettered 銘板 No.12 from the unpacked folder: $polylines polylines"

# The window, by its title among the display's windows: none before it starts.
if xwininfo -root -tree | grep -q '"Sorvane Ver.1.21b"'; then fail "a Sorvane window is open already"; fi
wine ./Sorvane.exe &
window_pid=$!
for _ in $(seq 120); do
  if xwininfo -root -tree | grep -q '"Sorvane Ver.1.21b"'; then
    echo "Sorvane.exe started from the unpacked folder: its window appeared"
    exit 0
  fi
  kill -0 "$window_pid" 2>/dev/null || fail "Sorvane.exe ended without showing its window"
  sleep 0.5
done
fail "Sorvane.exe showed no window within a minute"

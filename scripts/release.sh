#!/usr/bin/env bash
# The two things users install, made from the builds (build/ by
# scripts/build.sh, build-windows/ by scripts/build-windows.sh or
# scripts/test-windows.sh), each brought up to date first:
#   dist/Sorvane-VERSION-win64.zip  the window, the command in command/, 使い方.txt, licence notices
#   dist/sorvane_VERSION_amd64.deb  the command, its manual page, the face aliases, licence notices
# VERSION is the first line of the file VERSION. "zip" or "deb" as argument
# makes that one only.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# == 0)); then set -- zip deb; fi
mkdir -p dist
for kind in "$@"; do
  case $kind in
    zip) bash scripts/release/windows-zip.sh ;;
    deb) bash scripts/release/debian-package.sh ;;
    *) echo "release.sh: zip or deb, not '$kind'" >&2; exit 2 ;;
  esac
done

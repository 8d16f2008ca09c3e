#!/usr/bin/env bash
# Installs every build and test dependency from Debian packages. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libfreetype-dev libfontconfig-dev
  libgtest-dev googletest libbenchmark-dev libcli11-dev
  fonts-wine imagemagick
  fonts-ipafont-mincho fonts-ipafont-gothic fonts-dejavu-core fonts-noto-cjk
  python3 python3-ezdxf python3-shapely time
  g++-mingw-w64-x86-64-posix wine wine64 xvfb xauth locales
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

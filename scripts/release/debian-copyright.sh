#!/usr/bin/env bash
# /usr/share/doc/sorvane/copyright on standard output: Sorvane's own notice,
# then the notice of each library the command compiles in, as Debian ships
# it: HarfBuzz, Clipper, CLI11 and GCC's C++ runtime (linked statically).
# FreeType and fontconfig are shared libraries of their own packages.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/release/common.sh
cat <<TEXT
Sorvane $1

Copyright (C) 2022 Sorvane

The command compiles in the libraries below; their notices follow, each as
Debian ships it with the library's package.
TEXT
{
  compiled_in_notices
  printf 'GCC C++ runtime\t%s\n' "/usr/share/doc/libstdc++-$(gcc -dumpversion)-dev/copyright"
} | while IFS=$'\t' read -r name file; do
  printf '\n\n==== %s ====\n\n' "$name"
  cat "$file"
done

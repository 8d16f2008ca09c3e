#!/usr/bin/env bash
# Opens a drawing with arcs in two other readers, for a look by eye.
#
# usage: arc_readers.sh SORVANE FOLDER [FACE]
#
# Letters a hatched nameplate with --arcs (FACE, IPAMincho unless given) into
# FOLDER/arcs.dxf, then: GDAL's ogrinfo lists what its DXF reader finds (the
# layer's feature count and geometry type; each polyline is one feature, its
# arcs read as curves and sampled); LibreCAD prints the drawing to
# FOLDER/arcs.pdf, and FOLDER/arcs.png is that page as a picture. Two glyphs
# alone, unhatched (FOLDER/closeup.*), show the arcs up close.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 SORVANE FOLDER [FACE]" >&2
  exit 2
fi
sorvane=$1
# The readers are needed for this look only, so the test set-up leaves them out.
command -v ogrinfo librecad pdftoppm >/dev/null ||
  apt-get install -y --no-install-recommends gdal-bin librecad poppler-utils >/dev/null
# An absolute path: no reader takes it for an option.
folder=$(realpath -m -- "$2")
face=${3:-IPAMincho}
mkdir -p -- "$folder"

printf '%s\n' '株式会社ソルヴァン精機 品質保証課' '型式 SV-2048A No.7319 定格 200V 50/60Hz' \
  '製造 2026年12月 東京都千代田区 Precision' >"$folder/nameplate.txt"
"$sorvane" --font "$face" --height 300 --arcs --hatch --pitch 15 --text-file "$folder/nameplate.txt" \
  -o "$folder/arcs.dxf"
polylines=$(tr -d '\r' <"$folder/arcs.dxf" | grep -c '^POLYLINE$' || true)
bulges=$(tr -d '\r' <"$folder/arcs.dxf" | grep -c '^ *42$' || true)
echo "arcs.dxf: $polylines polylines, $bulges vertices with a bulge, $(stat -c %s "$folder/arcs.dxf") bytes"

echo "== GDAL"
ogrinfo -ro -so -al "$folder/arcs.dxf"
# The first feature in full: a polyline whose arcs GDAL samples into a line string.
ogrinfo -ro -al -fid 0 "$folder/arcs.dxf" | grep -E 'LINESTRING|POLYGON|CURVE' | cut -c 1-160

# Prints a drawing with LibreCAD, fitted to its page, beside the drawing, and makes a picture of it.
picture() {
  QT_QPA_PLATFORM=offscreen librecad dxf2pdf -a "$folder/$1.dxf"
  pdftoppm -png -r 150 -singlefile "$folder/$1.pdf" "$folder/$1"
  ls -l "$folder/$1.dxf" "$folder/$1.pdf" "$folder/$1.png"
}

echo "== LibreCAD"
picture arcs
"$sorvane" --font "$face" --height 300 --arcs -o "$folder/closeup.dxf" -- 'Sの'
picture closeup
